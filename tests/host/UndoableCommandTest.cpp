/*
 * Checks that a command run through the host acts as a single undo step: it is undone and redone
 * as a whole, and rolled back when its body returns an error. Each test hands a lambda to
 * RunCommand, lets it change the project, and compares the project with its state before and
 * after. Elements are changed through the host's ElementToChange and AddElement, while layers are
 * pushed straight into the project, so both ways of changing it are covered.
 */
#include <gtest/gtest.h>

#include "Host/CodePage.hpp"
#include "HostApp/Application.hpp"
#include "Model/Guids.hpp"

namespace {

// Carries a capturing lambda through an interface that takes a plain function pointer and a const
// void*: Call casts the pointer back and runs the stored function.
struct Body {
    std::function<GSErrCode()> run;
    static GSErrCode Call(const void* closure) { return static_cast<const Body*>(closure)->run(); }
};

GSErrCode RunCommand(Host::Application& host, const std::u16string& name, std::function<GSErrCode()> run)
{
    // The host receives a pointer to this local, so the body may run only until RunCommand
    // returns.
    const Body body{std::move(run)};
    return host.RunUndoableCommand(name, &Body::Call, &body);
}

void AddLayer(Host::Application& host, Int16 index) { host.Project().layers.push_back({index, "L", 0}); }

API_Guid AddElement(Host::Application& host, std::u16string elementId)
{
    Model::Element element;
    element.head = {API_ObjectID, Model::NewGuid(), 1, 0, {}};
    element.elementId = std::move(elementId);
    // The order matters: ElementCommand reaches the length as parameter 0 and the mark as
    // parameter 1.
    element.object.parameters = {{"length", 1.0}, {"mark", u"M"}};
    return host.AddElement(std::move(element)).head.guid;
}

// An element as a line: its ID text and its parameters.
std::string Describe(const Model::Element& element)
{
    std::string text = Host::ToUtf8(element.elementId);
    for (const Model::Parameter& parameter : element.object.parameters) {
        text += " " + parameter.name.Text() + "=";
        if (const auto* number = std::get_if<double>(&parameter.value))
            text += std::to_string(*number);
        else
            text += Host::ToUtf8(std::get<std::u16string>(parameter.value));
    }
    return text;
}

// Two elements placed before the command. The command changes the first, then the second, then the
// first again, and adds a third.
struct ElementCommand {
    // Has to stay the first member, because the initializers of first and second add elements to
    // it and members are initialized in the order of declaration.
    Host::Application host;
    API_Guid first = AddElement(host, u"A");
    API_Guid second = AddElement(host, u"B");
    // Set by the body of Run, so it identifies no element before that.
    API_Guid added;

    GSErrCode Run(GSErrCode answer)
    {
        return RunCommand(host, u"elements", [&] {
            Model::Element* element = host.ElementToChange(first);
            element->elementId = u"A1";
            element->object.parameters[0].value = 2.0;
            host.ElementToChange(second)->object.parameters[1].value = u"N";
            // Asks for the first element again after it has already changed within the same step.
            // Undo must go back past both changes, to A with length 1 and mark M, and not to A1
            // with length 2 and mark M.
            host.ElementToChange(first)->object.parameters[1].value = u"O";
            added = AddElement(host, u"C");
            return answer;
        });
    }

    std::vector<std::string> Elements()
    {
        std::vector<std::string> elements;
        for (const Model::Element& element : host.Project().elements)
            elements.push_back(Describe(element));
        return elements;
    }
};

// Describe prints numbers with std::to_string, which writes six decimals, hence 1.000000 for 1.0.
const std::vector<std::string> kBefore = {"A length=1.000000 mark=M", "B length=1.000000 mark=M"};
const std::vector<std::string> kAfter = {"A1 length=2.000000 mark=O", "B length=1.000000 mark=N",
                                         "C length=1.000000 mark=M"};

TEST(UndoableCommand, UndoTurnsTheElementsOfTheStepBackAndRedoForwards)
{
    ElementCommand command;
    ASSERT_EQ(command.Run(NoError), NoError);
    EXPECT_EQ(command.Elements(), kAfter);

    ASSERT_TRUE(command.host.Undo().Undo(command.host.Project()));
    EXPECT_EQ(command.Elements(), kBefore);
    EXPECT_EQ(command.host.Project().FindElement(command.added), nullptr);

    ASSERT_TRUE(command.host.Undo().Redo(command.host.Project()));
    EXPECT_EQ(command.Elements(), kAfter);
    EXPECT_NE(command.host.Project().FindElement(command.added), nullptr);

    ASSERT_TRUE(command.host.Undo().Undo(command.host.Project()));
    EXPECT_EQ(command.Elements(), kBefore) << "undone again after the redo";
}

TEST(UndoableCommand, UndoingAStepAlsoUndoesWhatChangedOutsideCommandsAfterIt)
{
    ElementCommand command;
    ASSERT_EQ(command.Run(NoError), NoError);
    // The command changed only the mark of this element. Its length, set to 3.0 while no command
    // runs, must still return to 1.0 when the step is undone.
    command.host.ElementToChange(command.second)->object.parameters[0].value = 3.0;
    ASSERT_TRUE(command.host.Undo().Undo(command.host.Project()));
    EXPECT_EQ(command.Elements(), kBefore) << "as a copy of the project before the step would give it back";
}

TEST(UndoableCommand, RollsBackTheElementsOfABodyThatFails)
{
    ElementCommand command;
    // The body makes all its changes before it returns the error, so the rollback has to restore
    // two elements and remove the third.
    EXPECT_EQ(command.Run(APIERR_GENERAL), APIERR_GENERAL);
    EXPECT_EQ(command.Elements(), kBefore);
}

TEST(UndoableCommand, KeepsASuccessfulBodyAsOneStepThatCanBeUndoneAndRedone)
{
    Host::Application host;
    // Counts are compared with the number at the start, so the test does not depend on how many
    // layers a new project has.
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
    EXPECT_EQ(RunCommand(host, u"failing",
                         [&] {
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
        // The inner result becomes the outer one, so both bodies succeed here. The step keeps the
        // outer name, and one undo removes both layers.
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
