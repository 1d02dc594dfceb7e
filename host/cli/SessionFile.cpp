/*
 * Parses a session file into a list of closures that are played later against a Host::Application.
 * StepOf chooses a reader by the name of the step's single member, and the readers convert and
 * check the JSON values at once, so a malformed value is refused before the first step plays. The
 * closures made here capture converted values, not JSON nodes, because the document is a local of
 * ReadSessionFile and is gone when they run. What depends on the host's state, such as whether an
 * element, menu or palette exists, is asked inside the closure and recorded as "unanswered" when
 * it is missing.
 */
#include "SessionFile.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "EditSteps.hpp"
#include "FileDisplay.hpp"
#include "Host/CodePage.hpp"
#include "Host/PaletteUser.hpp"
#include "HostApp/PaletteMessages.hpp"
#include "Model/JsonField.hpp"
#include "NamedElements.hpp"
#include "PreferenceStore.hpp"
#include "ProjectDisplay.hpp"

namespace HostSim {
namespace {

using Model::JsonField;

Host::DialogStep DialogStepOf(const JsonField& node)
{
    Host::DialogStep step;
    // The first of click, text and value that is present decides the action, and the check of
    // members then refuses a mixture: {"click": 1, "text": "a"} fails because "text" is not
    // allowed beside "click".
    if (const auto click = node.Find("click")) {
        node.RefuseUnknownMembers({"click"});
        step.action = Host::DialogStep::Action::Click;
        step.item = click->Integer<Int16>();
    } else if (const auto text = node.Find("text")) {
        node.RefuseUnknownMembers({"item", "text"});
        step.action = Host::DialogStep::Action::SetText;
        step.item = node.At("item").Integer<Int16>();
        step.text = Host::FromUtf8(text->Text());
    } else if (const auto value = node.Find("value")) {
        node.RefuseUnknownMembers({"item", "value"});
        step.action = Host::DialogStep::Action::SetValue;
        step.item = node.At("item").Integer<Int16>();
        step.value = value->Integer<Int32>();
    } else {
        node.Refuse("a dialog step needs click, text or value");
    }
    return step;
}

// [x, y] or [x, y, z]
API_Coord3D PointOf(const JsonField& node)
{
    // The bounds of 2 and 3 make the first two indexes valid; a missing z becomes 0, so [1, 2] is
    // read as (1, 2, 0).
    const auto xyz = node.Elements(2, 3);
    return {xyz[0].Number(), xyz[1].Number(), xyz.size() == 3 ? xyz[2].Number() : 0.0};
}

// The object settings dialog: "cancel", or {"part": name or unique ID, "parameters": {name: value}}
// answered with OK, each value a number or a text.
Host::ObjectSettingsAnswer SettingsAnswerOf(const JsonField& node)
{
    Host::ObjectSettingsAnswer settings;
    // Comparing with a text is simply false for an object, so no test of the type is needed first.
    if (node.Json() == "cancel") {
        settings.cancel = true;
        return settings;
    }
    node.RefuseUnknownMembers({"part", "parameters"});
    // Both members may be left out; {} is then an answer that names no part and no parameters and
    // does not cancel.
    if (const auto part = node.Find("part"))
        settings.part = part->Text();
    if (const auto parameters = node.Find("parameters")) {
        for (const auto& [name, value] : parameters->Members()) {
            if (value.Json().is_string())
                settings.parameters.emplace_back(name, Host::FromUtf8(value.Text()));
            else
                settings.parameters.emplace_back(name, value.Number());
        }
    }
    return settings;
}

Host::Answer AnswerOf(const JsonField& answer)
{
    // As in DialogStepOf, the first kind found decides and members belonging to another kind are
    // refused. "steps" may be missing, which gives a dialog answer with an empty list.
    if (const auto dialog = answer.Find("dialog")) {
        answer.RefuseUnknownMembers({"dialog", "steps"});
        Host::DialogAnswer steps{dialog->Integer<Int16>(), {}};
        if (const auto nodes = answer.Find("steps")) {
            for (const JsonField& node : nodes->Elements())
                steps.steps.push_back(DialogStepOf(node));
        }
        return steps;
    }
    if (const auto click = answer.Find("point")) {
        answer.RefuseUnknownMembers({"point", "cursor"});
        Host::PointAnswer point;
        if (const auto cursor = answer.Find("cursor")) {
            for (const JsonField& position : cursor->Elements())
                point.cursor.push_back(PointOf(position));
        }
        // Cancelling leaves click unset but keeps the cursor positions: {"point": "cancel",
        // "cursor": [[1, 2]]} moves the cursor once and then gives no point.
        if (click->Json() != "cancel")
            point.click = PointOf(*click);
        return point;
    }
    if (const auto chosen = answer.Find("file")) {
        answer.RefuseUnknownMembers({"file"});
        Host::FileAnswer file;
        // The text "cancel" is reserved for cancelling and leaves chosen unset; other texts are
        // taken as the file.
        if (chosen->Json() != "cancel")
            file.chosen = chosen->Text();
        return file;
    }
    if (const auto settings = answer.Find("settings")) {
        answer.RefuseUnknownMembers({"settings"});
        return SettingsAnswerOf(*settings);
    }
    answer.Refuse("an answer needs dialog, point, file or settings");
}

// The elements in selection order, none twice; whether they exist is asked when the step is played.
SessionStep SelectStepOf(const JsonField& guids)
{
    // A GUID written twice is refused while reading. When the step plays, one missing element is
    // enough to leave the selection as it was, with no partial selection.
    return [elements = ElementGuidsOf(guids, "selected")](Host::Application& host) {
        if (ElementsExist(host.Project(), elements, "to select"))
            host.Select(elements);
    };
}

SessionStep MenuStepOf(const JsonField& value)
{
    // A number is a menu id and anything else must be a text naming the item, which is handed to
    // PickMenu without the check made for ids.
    if (!value.Json().is_number()) {
        const std::u16string item = Host::FromUtf8(value.Text());
        return [item](Host::Application& host) { host.PickMenu(item); };
    }
    const auto menu = value.Integer<Int16>();
    return [menu](Host::Application& host) {
        const auto& menus = host.AddOn().menus;
        // The registered menus are searched when the step plays, as the add-on's registrations
        // belong to the running host and are not known while the file is read.
        if (std::none_of(menus.begin(), menus.end(), [menu](const Host::RegisteredMenu& m) { return m.menuId == menu; }))
            Host::Runtime::Get().journal.Record("unanswered", "no menu item with id " + std::to_string(menu));
        else
            host.PickMenu(menu, 1);
    };
}

// The host's Undo or Redo, the given number of times; with nothing left to undo or redo the rest of
// the count is unanswered.
SessionStep UndoStepOf(bool undo, const JsonField& count)
{
    // Zero and negative counts are refused, so a step that plays makes at least one attempt.
    const auto times = count.IntegerWithin(1, std::numeric_limits<int>::max());
    return [undo, times](Host::Application& host) {
        auto& journal = Host::Runtime::Get().journal;
        Host::UndoHistory& history = host.Undo();
        for (std::int64_t i = 0; i < times; ++i) {
            if (!(undo ? history.Undo(host.Project()) : history.Redo(host.Project()))) {
                // Steps already undone or redone in this loop stay so; only the remainder of the
                // count is dropped.
                journal.Record("unanswered", undo ? "nothing to undo" : "nothing to redo");
                return;
            }
            // An undo went back over the first step no longer done, a redo over the last one done again.
            const std::size_t done = history.DoneCount();
            // Read after the move. With 3 steps all done, an undo leaves 2 done and Steps()[2] is
            // the one undone; a redo brings the count back to 3 and Steps()[3 - 1] is the same
            // step. This relies on undone steps staying in the list.
            const Host::UndoStep& step = history.Steps()[undo ? done : done - 1];
            journal.Record("undo", (undo ? "undid step \"" : "redid step \"") + Host::ToUtf8(step.name) + "\"");
        }
    };
}

SessionStep PaletteStepOf(const JsonField& action)
{
    using Host::PaletteUser;
    // An action on the add-on's palette, which the add-on must have registered by then.
    const auto onPalette = [](std::function<void(PaletteUser&)> act) -> SessionStep {
        // The wrapper looks up the palette each time a step plays and uses the first one
        // registered, so act receives a user only when a palette is there.
        return [act = std::move(act)](Host::Application& host) {
            const auto& windows = host.AddOn().modelessWindows;
            if (windows.empty()) {
                Host::Runtime::Get().journal.Record("unanswered", "palette: the add-on registered no palette");
                return;
            }
            PaletteUser user(windows.front().guid);
            act(user);
        };
    };
    if (action.Json() == "layout")
        return onPalette([](PaletteUser& user) { user.PrintLayout(); });
    if (action.Json() == "close box")
        return onPalette([](PaletteUser& user) { user.ClickCloseBox(); });
    // Find is tried only on an object, since the action may also be a plain text.
    if (const auto message = action.Json().is_object() ? action.Find("message") : std::nullopt) {
        action.RefuseUnknownMembers({"message"});
        // The range check comes before the cast, so a number outside the two named bounds never
        // becomes a message code.
        const auto code = static_cast<API_PaletteMessage>(message->IntegerWithin(APIPalMsg_Close, APIPalMsg_IsVisible));
        return [code](Host::Application& host) {
            // Visibility is a question with an answer to report, so it has its own call instead of
            // the plain send.
            if (code == APIPalMsg_IsVisible)
                Host::AskWhetherPaletteShown(host);
            else
                Host::SendPaletteMessage(host, code);
        };
    }
    // A text other than "layout" and "close box" ends here, so the lookups below deal with objects
    // only.
    if (!action.Json().is_object())
        action.Refuse("not a palette action");
    if (const auto click = action.Find("click")) {
        action.RefuseUnknownMembers({"click"});
        const std::u16string label = Host::FromUtf8(click->Text());
        return onPalette([label](PaletteUser& user) { user.ClickLabelled(label); });
    }
    if (const auto choose = action.Find("choose")) {
        action.RefuseUnknownMembers({"choose", "item"});
        const std::u16string label = Host::FromUtf8(choose->Text());
        const auto item = action.At("item").Integer<short>();
        return onPalette([label, item](PaletteUser& user) { user.ChooseLabelled(label, item); });
    }
    if (const auto resize = action.Find("resize")) {
        action.RefuseUnknownMembers({"resize"});
        // Exactly two elements are required, width before height, which makes both indexes valid.
        const auto size = resize->Elements(2);
        const auto width = size[0].Integer<short>();
        const auto height = size[1].Integer<short>();
        return onPalette([width, height](PaletteUser& user) { user.Resize(width, height); });
    }
    if (const auto tip = action.Find("tool tip")) {
        action.RefuseUnknownMembers({"tool tip"});
        const std::u16string label = Host::FromUtf8(tip->Text());
        return onPalette([label](PaletteUser& user) { user.ToolTipOfLabel(label); });
    }
    action.Refuse("not a palette action");
}

// A host error code, written as the signed 32-bit number or as its unsigned bit pattern (0x81060001
// is 2164654081).
GSErrCode ErrorCodeOf(const JsonField& node)
{
    // The range spans both notations, and the conversion to UInt32 wraps negative numbers modulo
    // 2^32. So -2130313215 and 2164654081 both become 0x81060001, and -1 equals 4294967295.
    return static_cast<GSErrCode>(
        static_cast<UInt32>(node.IntegerWithin(std::numeric_limits<Int32>::min(), std::numeric_limits<UInt32>::max())));
}

// Makes a host service fail on its n-th call, or on every call from it on.
SessionStep FaultStepOf(const JsonField& fault)
{
    fault.RefuseUnknownMembers({"service", "call", "code", "onward"});
    const std::string service = fault.At("service").Text();
    const auto call = static_cast<int>(fault.At("call").IntegerWithin(1, std::numeric_limits<int>::max()));
    // Without "code" the service fails with the general error.
    const GSErrCode code = fault.Has("code") ? ErrorCodeOf(fault.At("code")) : APIERR_GENERAL;
    const bool onward = fault.BooleanOr("onward", false);
    // The fault is set when the step plays, so it must stand before the step whose calls are to
    // fail.
    return [service, call, code, onward](Host::Application&) {
        auto& faults = Host::Runtime::Get().faults;
        if (onward)
            faults.FailFromNthCallOf(service, call, code);
        else
            faults.FailNthCallOf(service, call, code);
    };
}

Host::CodePage CodePageOf(const JsonField& node)
{
    // Names are compared exactly, so "utf-8" is refused.
    const std::string name = node.Text();
    if (name == "UTF-8")
        return Host::CodePage::Utf8;
    if (name == "Windows-1252")
        return Host::CodePage::Windows1252;
    if (name == "Windows-1250")
        return Host::CodePage::Windows1250;
    node.Refuse("not a code page: \"UTF-8\", \"Windows-1252\" or \"Windows-1250\"");
}

SessionStep StepOf(const JsonField& step)
{
    const auto members = step.Members();
    // With one member there is no question of order between actions, and front() below is valid.
    if (members.size() != 1)
        step.Refuse("a session step is an object of one action");
    // Both names refer into members, which ends with this function, so a closure has to capture a
    // converted copy and never value itself.
    const auto& [action, value] = members.front();
    if (action == "menu")
        return MenuStepOf(value);
    if (action == "select")
        return SelectStepOf(value);
    if (action == "undo" || action == "redo")
        return UndoStepOf(action == "undo", value);
    if (action == "answer") {
        Host::Answer answer = AnswerOf(value);
        // The answer is queued when this step plays, not while reading, so it has to stand before
        // the step that asks for it.
        return [answer = std::move(answer)](Host::Application&) { Host::Runtime::Get().user.Queue(answer); };
    }
    if (action == "palette")
        return PaletteStepOf(value);
    if (action == "show file") {
        const std::filesystem::path file = value.Text();
        return [file](Host::Application&) { ShowFile(file); };
    }
    if (action == "fault")
        return FaultStepOf(value);
    if (action == "cancel progress") {
        Host::ProgressCancel cancel;
        cancel.atQuery = static_cast<int>(value.IntegerWithin(1, std::numeric_limits<int>::max()));
        // Replaces the whole cancel setting, so a later step of this kind overrides an earlier
        // one.
        return [cancel](Host::Application&) { Host::Runtime::Get().user.progressCancel = cancel; };
    }
    if (action == "suspend groups") {
        const bool on = value.Boolean();
        return [on](Host::Application& host) { host.suspendGroups = on; };
    }
    if (action == "preferences") {
        const Host::StoredPreferences preferences = PreferencesOf(value);
        return [preferences](Host::Application& host) { host.preferences = preferences; };
    }
    if (action == "show objects") {
        const std::string part = value.Text();
        return [part](Host::Application& host) { ShowObjects(host.Project(), part); };
    }
    if (action == "show detail drawings") {
        // False is refused instead of being accepted as a step that does nothing.
        if (!value.Boolean())
            value.Refuse("true prints the detail drawings");
        return [](Host::Application& host) { ShowDetailDrawings(host.Project()); };
    }
    // Edit steps are tried after the names above, which therefore take precedence. An empty result
    // means the action is none of theirs, and the search goes on to "code page".
    if (auto edit = EditStepOf(action, value))
        return std::move(*edit);
    if (action == "code page") {
        const Host::CodePage page = CodePageOf(value);
        return [page](Host::Application&) { Host::SetDefaultCodePage(page); };
    }
    step.Refuse("not a session step");
}

}  // namespace

std::vector<SessionStep> ReadSessionFile(const std::filesystem::path& file)
{
    try {
        const nlohmann::json document = Model::ReadJsonFile(file);
        const JsonField root(document);
        root.RefuseUnknownMembers({"steps"});
        std::vector<SessionStep> steps;
        // Steps keep the order of the file. The first one refused throws, so a caller gets the
        // complete list or none.
        for (const JsonField& step : root.At("steps").Elements())
            steps.push_back(StepOf(step));
        return steps;
    } catch (const Model::JsonValueError& error) {
        // Readers know only the value they refuse; the file is added here, once for all of them.
        throw Model::RefusedFile(file, error);
    }
}

}  // namespace HostSim
