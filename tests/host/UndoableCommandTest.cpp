#include <gtest/gtest.h>

#include "HostApp/Application.hpp"

namespace {

struct Body {
    std::function<GSErrCode()> run;
    static GSErrCode Call(const void* closure) { return static_cast<const Body*>(closure)->run(); }
};

GSErrCode RunCommand(Host::Application& host, const std::u16string& name, std::function<GSErrCode()> run)
{
    const Body body{std::move(run)};
    return host.RunUndoableCommand(name, &Body::Call, &body);
}

void AddLayer(Host::Application& host, Int16 index) { host.Project().layers.push_back({index, "L", 0}); }

TEST(UndoableCommand, KeepsASuccessfulBodyAsOneStepThatCanBeUndoneAndRedone)
{
    Host::Application host;
    const std::size_t layersBefore = host.Project().layers.size();
    RunCommand(host, u"step", [&] {
        AddLayer(host, 7);
        AddLayer(host, 8);
        return NoError;
    });
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"step");
    EXPECT_EQ(host.Project().layers.size(), layersBefore + 2);

    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_EQ(host.Project().layers.size(), layersBefore);
    ASSERT_TRUE(host.Undo().Redo(host.Project()));
    EXPECT_EQ(host.Project().layers.size(), layersBefore + 2);
}

TEST(UndoableCommand, RollsBackABodyThatFails)
{
    Host::Application host;
    const std::size_t layersBefore = host.Project().layers.size();
    EXPECT_EQ(RunCommand(host, u"failing", [&] {
                  AddLayer(host, 7);
                  return APIERR_GENERAL;
              }),
              APIERR_GENERAL);
    EXPECT_EQ(host.Project().layers.size(), layersBefore);
    EXPECT_TRUE(host.Undo().Steps().empty());
}

TEST(UndoableCommand, ANestedCommandJoinsTheRunningStep)
{
    Host::Application host;
    RunCommand(host, u"outer", [&] {
        AddLayer(host, 7);
        return RunCommand(host, u"inner", [&] {
            AddLayer(host, 8);
            return NoError;
        });
    });
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"outer");
    EXPECT_EQ(host.Undo().Steps()[0].after.layers.size(), host.Undo().Steps()[0].before.layers.size() + 2);
}

}  // namespace
