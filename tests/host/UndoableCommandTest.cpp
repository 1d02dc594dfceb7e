#include <gtest/gtest.h>

#include "HostApp/Application.hpp"
#include "Model/Guids.hpp"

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

API_Guid AddElement(Host::Application& host, std::u16string elementId)
{
    Model::Element element;
    element.head = {API_ObjectID, Model::NewGuid(), 1, 0, {}};
    element.elementId = std::move(elementId);
    return host.AddElement(std::move(element)).head.guid;
}

std::u16string ElementIdOf(Host::Application& host, const API_Guid& guid)
{
    const Model::Element* element = host.Project().FindElement(guid);
    return element == nullptr ? u"(none)" : element->elementId;
}

// Two elements placed before the command; the command changes the first twice and adds a third.
struct ElementCommand {
    Host::Application host;
    API_Guid changed = AddElement(host, u"A");
    API_Guid untouched = AddElement(host, u"B");
    API_Guid added;

    GSErrCode Run(GSErrCode answer)
    {
        return RunCommand(host, u"elements", [&] {
            host.ElementToChange(changed)->elementId = u"A1";
            host.ElementToChange(changed)->elementId = u"A2";
            added = AddElement(host, u"C");
            return answer;
        });
    }

    std::vector<std::u16string> ElementIds()
    {
        std::vector<std::u16string> ids;
        for (const Model::Element& element : host.Project().elements)
            ids.push_back(element.elementId);
        return ids;
    }
};

TEST(UndoableCommand, UndoTurnsTheElementsOfTheStepBackAndRedoForwards)
{
    ElementCommand command;
    ASSERT_EQ(command.Run(NoError), NoError);
    EXPECT_EQ(command.ElementIds(), (std::vector<std::u16string>{u"A2", u"B", u"C"}));

    ASSERT_TRUE(command.host.Undo().Undo(command.host.Project()));
    EXPECT_EQ(command.ElementIds(), (std::vector<std::u16string>{u"A", u"B"}));
    EXPECT_EQ(ElementIdOf(command.host, command.added), u"(none)");

    ASSERT_TRUE(command.host.Undo().Redo(command.host.Project()));
    EXPECT_EQ(command.ElementIds(), (std::vector<std::u16string>{u"A2", u"B", u"C"}));
    EXPECT_EQ(ElementIdOf(command.host, command.added), u"C");
    EXPECT_EQ(ElementIdOf(command.host, command.changed), u"A2");

    ASSERT_TRUE(command.host.Undo().Undo(command.host.Project()));
    EXPECT_EQ(command.ElementIds(), (std::vector<std::u16string>{u"A", u"B"})) << "undone again after the redo";
}

TEST(UndoableCommand, RollsBackTheElementsOfABodyThatFails)
{
    ElementCommand command;
    EXPECT_EQ(command.Run(APIERR_GENERAL), APIERR_GENERAL);
    EXPECT_EQ(command.ElementIds(), (std::vector<std::u16string>{u"A", u"B"}));
    EXPECT_EQ(ElementIdOf(command.host, command.added), u"(none)");
}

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
    const std::size_t layersBefore = host.Project().layers.size();
    RunCommand(host, u"outer", [&] {
        AddLayer(host, 7);
        return RunCommand(host, u"inner", [&] {
            AddLayer(host, 8);
            return NoError;
        });
    });
    ASSERT_EQ(host.Undo().Steps().size(), 1u);
    EXPECT_EQ(host.Undo().Steps()[0].name, u"outer");
    ASSERT_TRUE(host.Undo().Undo(host.Project()));
    EXPECT_EQ(host.Project().layers.size(), layersBefore);
}

}  // namespace
