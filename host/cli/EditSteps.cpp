/*
 * Makes session steps out of JSON: the user's edits of the model, and the printing of parameters.
 * EditStepOf reads and checks the JSON of an action at once and returns a closure that owns copies
 * of what it read, so a step can be played after the JSON is gone. The edits share one wrapper,
 * Edit, which looks for the elements when the step is played and records a refusal. Printing goes
 * through PrintParameters, which turns values into text for the journal.
 */
#include "EditSteps.hpp"

#include <cstdio>
#include <string>

#include "Host/CodePage.hpp"
#include "HostApp/UserEdits.hpp"
#include "Model/HostElementJson.hpp"
#include "NamedElements.hpp"

namespace HostSim {
namespace {

using Model::JsonField;

API_Coord CoordOf(const JsonField& node)
{
    const auto xy = node.Elements(2);
    return {xy[0].Number(), xy[1].Number()};
}

// Runs the edit of these elements once they all exist; one missing or an edit the host refuses is
// printed as unanswered.
SessionStep Edit(std::string what, std::vector<API_Guid> elements, std::function<bool(Host::Application&)> edit)
{
    // The existence check waits until the step is played, since earlier steps may add or delete
    // elements.
    return [what = std::move(what), elements = std::move(elements), edit = std::move(edit)](Host::Application& host) {
        if (!ElementsExist(host.Project(), elements, "for the edit: " + what))
            return;
        if (!edit(host))
            Host::Runtime::Get().journal.Record("unanswered", "the host refused the edit: " + what);
    };
}

std::string NumberText(double value)
{
    // Ten significant digits hide the rounding noise of doubles: 0.1 + 0.2 prints as 0.3. The
    // longest finite result, such as -1.797693135e+308, has 17 characters and fits.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Numbers print bare, texts in quotes, and arrays as a list of rows: six numbers in two rows of
// three give [[1, 2, 3], [4, 5, 6]].
std::string ValueText(const Model::ParameterValue& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return NumberText(*number);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return "\"" + Host::ToUtf8(*text) + "\"";
    std::string rows = "[";
    // Cells lie row after row in one flat list: with three columns, row 1 reads the indexes 3, 4
    // and 5. The cell callback hides whether they are numbers or texts.
    const auto row = [&rows](Int32 r, Int32 columns, const auto& cell) {
        rows += r == 0 ? "[" : ", [";
        for (Int32 c = 0; c < columns; ++c)
            rows += (c == 0 ? "" : ", ") + cell(r * columns + c);
        rows += "]";
    };
    if (const auto* numbers = std::get_if<Model::NumberArray>(&value)) {
        // An array without rows prints as []. A list shorter than rows times columns makes at()
        // throw instead of reading past its end.
        for (Int32 r = 0; r < numbers->rows; ++r)
            row(r, numbers->columns,
                [numbers](Int32 i) { return NumberText(numbers->values.at(static_cast<std::size_t>(i))); });
    } else {
        // The value is neither a number, a text nor a number array here; std::get would throw if
        // it were not a text array either.
        const auto& texts = std::get<Model::TextArray>(value);
        for (Int32 r = 0; r < texts.rows; ++r)
            row(r, texts.columns,
                [&texts](Int32 i) { return "\"" + Host::ToUtf8(texts.values.at(static_cast<std::size_t>(i))) + "\""; });
    }
    return rows + "]";
}

void Print(const Model::Project& project, const Model::Element& element, const std::vector<std::string>& names)
{
    const Model::ParameterList parameters = project.ParametersOf(element);
    for (const std::string& name : names) {
        // A name the element has no parameter for still gets its line, ending in "= none", so the
        // output shows that it was asked for.
        const Model::Parameter* parameter = Model::FindParameter(parameters, name);
        Host::Runtime::Get().journal.Record("parameter",
                                            GuidText(element.head.guid) + " " + name + " = " +
                                                (parameter != nullptr ? ValueText(parameter->value) : "none"));
    }
}

// The parameters of an element, or of every element linked from one (which the session cannot name
// before they are made).
SessionStep PrintParameters(const JsonField& value)
{
    // The presence of "linked from" picks the form. Each form accepts its own members, so a step
    // that gives both "element" and "linked from" is refused.
    const bool linked = value.Has("linked from");
    if (linked)
        value.RefuseUnknownMembers({"linked from", "names"});
    else
        value.RefuseUnknownMembers({"element", "names"});
    const API_Guid element = ElementGuidOf(linked ? value.At("linked from") : value.At("element"));
    std::vector<std::string> names;
    for (const JsonField& name : value.At("names").Elements())
        names.push_back(name.Text());
    return [element, linked, names](Host::Application& host) {
        const Model::Project& current = host.Project();
        // Looked up when the step is played, so that links made by earlier steps are found.
        const Model::Element* found = current.FindElement(element);
        if (found == nullptr || (linked && found->links.empty())) {
            Host::Runtime::Get().journal.Record("unanswered", "nothing to print at " + GuidText(element));
            return;
        }
        if (!linked) {
            Print(current, *found, names);
            return;
        }
        // Walks a copy of the links. A link whose element is no longer in the project is passed
        // over without a line.
        for (const API_Guid& guid : std::vector<API_Guid>(found->links)) {
            if (const Model::Element* object = current.FindElement(guid))
                Print(current, *object, names);
        }
    };
}

}  // namespace

std::optional<SessionStep> EditStepOf(std::string_view action, const JsonField& value)
{
    // Misspelt or extra members are refused while the step is made, before it can change the
    // model.
    if (action == "move") {
        value.RefuseUnknownMembers({"elements", "by"});
        const std::vector<API_Guid> elements = ElementGuidsOf(value.At("elements"), "moved");
        const API_Coord by = CoordOf(value.At("by"));
        // The list goes in twice: Edit checks that the elements exist, and the closure moves them.
        return Edit("move", elements,
                    [elements, by](Host::Application& host) { return Host::MoveElements(host, elements, by); });
    }
    if (action == "wall end") {
        value.RefuseUnknownMembers({"wall", "to"});
        const API_Guid wall = ElementGuidOf(value.At("wall"));
        const API_Coord to = CoordOf(value.At("to"));
        return Edit("wall end", {wall},
                    [wall, to](Host::Application& host) { return Host::SetWallEnd(host, wall, to); });
    }
    if (action == "slab level") {
        value.RefuseUnknownMembers({"slab", "to"});
        const API_Guid slab = ElementGuidOf(value.At("slab"));
        const double to = value.At("to").Number();
        return Edit("slab level", {slab},
                    [slab, to](Host::Application& host) { return Host::SetSlabLevel(host, slab, to); });
    }
    if (action == "slab polygon") {
        value.RefuseUnknownMembers({"slab", "polygon"});
        const API_Guid slab = ElementGuidOf(value.At("slab"));
        const Model::Polygon polygon = Model::PolygonFromJson(value.At("polygon"));
        return Edit("slab polygon", {slab},
                    [slab, polygon](Host::Application& host) { return Host::SetSlabPolygon(host, slab, polygon); });
    }
    if (action == "add window") {
        value.RefuseUnknownMembers({"wall", "position", "sill", "width", "height"});
        const API_Guid wall = ElementGuidOf(value.At("wall"));
        // The wall is left out of the opening here, because AddWindow fills it in from its own
        // argument.
        Model::Opening window;
        window.position = value.At("position").Number();
        window.sill = value.At("sill").Number();
        window.width = value.At("width").Number();
        window.height = value.At("height").Number();
        return Edit("add window", {wall}, [wall, window](Host::Application& host) {
            // AddWindow answers the null GUID when the edit is refused. Returning false for it
            // makes Edit record the step as unanswered.
            const API_Guid added = Host::AddWindow(host, wall, window);
            if (added != APINULLGuid)
                Host::Runtime::Get().journal.Record("model", "window " + GuidText(added) + " added");
            return added != APINULLGuid;
        });
    }
    if (action == "delete") {
        // The value is itself the list of elements, with no members around it.
        const std::vector<API_Guid> elements = ElementGuidsOf(value, "deleted");
        return Edit("delete", elements,
                    [elements](Host::Application& host) { return Host::DeleteElements(host, elements); });
    }
    if (action == "print parameters")
        return PrintParameters(value);
    // Tells the caller that the action is not one of these, which is different from a step with
    // wrong members.
    return std::nullopt;
}

}  // namespace HostSim
