#include "SessionPlayer.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "Host/PaletteUser.hpp"
#include "HostApp/PaletteMessages.hpp"

namespace HostSim {
namespace {

using nlohmann::json;

Host::DialogStep DialogStepOf(const json& node)
{
    Host::DialogStep step;
    if (node.contains("click")) {
        step.action = Host::DialogStep::Action::Click;
        step.item = node.at("click").get<Int16>();
    } else if (node.contains("text")) {
        step.action = Host::DialogStep::Action::SetText;
        step.item = node.at("item").get<Int16>();
        step.text = Host::FromUtf8(node.at("text").get<std::string>());
    } else if (node.contains("value")) {
        step.action = Host::DialogStep::Action::SetValue;
        step.item = node.at("item").get<Int16>();
        step.value = node.at("value").get<Int32>();
    } else {
        throw SessionError("a dialog step needs click, text or value: " + node.dump());
    }
    return step;
}

// [x, y] or [x, y, z]
API_Coord3D PointOf(const json& node)
{
    if (!node.is_array() || node.size() < 2 || node.size() > 3)
        throw SessionError("a point is [x, y] or [x, y, z]: " + node.dump());
    return {node.at(0).get<double>(), node.at(1).get<double>(), node.size() == 3 ? node.at(2).get<double>() : 0.0};
}

Host::PointAnswer PointAnswerOf(const json& answer)
{
    Host::PointAnswer point;
    for (const auto& cursor : answer.value("cursor", json::array()))
        point.cursor.push_back(PointOf(cursor));
    const json& click = answer.at("point");
    if (click != "cancel")
        point.click = PointOf(click);
    return point;
}

std::vector<API_Guid> ElementsOf(const json& guids)
{
    std::vector<API_Guid> elements;
    for (const auto& node : guids) {
        const auto guid = GS::Guid::FromText(node.get<std::string>());
        if (!guid)
            throw SessionError("not an element GUID: " + node.dump());
        elements.push_back(guid->ToAPIGuid());
    }
    return elements;
}

// The bytes as text: printable ASCII as it is, TAB, CR and LF as \t, \r and \n, the rest as \xHH.
std::string Escaped(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        switch (c) {
            case '\t':
                text += "\\t";
                break;
            case '\r':
                text += "\\r";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\\':
                text += "\\\\";
                break;
            default:
                if (const auto byte = static_cast<unsigned char>(c); byte >= 0x20 && byte < 0x7F) {
                    text += c;
                } else {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                    text += hex;
                }
        }
    }
    return text;
}

void ShowFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    auto& journal = Host::Runtime::Get().journal;
    if (!in) {
        journal.Record("file", "no file \"" + file.string() + "\"");
        return;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    journal.Record("file",
                   "\"" + file.string() + "\" holds " + std::to_string(bytes.size()) + " bytes: " + Escaped(bytes));
}

}  // namespace

void SessionPlayer::Play(const json& session)
{
    for (const auto& step : session.value("steps", json::array()))
        PlayStep(step);
}

void SessionPlayer::PlayStep(const json& step)
{
    if (step.contains("menu")) {
        const json& menu = step.at("menu");
        if (menu.is_number())
            host_.PickMenu(menu.get<Int16>(), 1);
        else
            host_.PickMenu(Host::FromUtf8(menu.get<std::string>()));
    } else if (step.contains("select")) {
        host_.Select(ElementsOf(step.at("select")));
    } else if (step.contains("answer")) {
        QueueAnswer(step.at("answer"));
    } else if (step.contains("palette")) {
        UsePalette(step.at("palette"));
    } else if (step.contains("show file")) {
        ShowFile(step.at("show file").get<std::string>());
    } else {
        throw SessionError("unknown session step: " + step.dump());
    }
}

void SessionPlayer::QueueAnswer(const json& answer)
{
    if (answer.contains("dialog")) {
        Host::DialogAnswer dialog;
        dialog.dialogId = answer.at("dialog").get<Int16>();
        for (const auto& node : answer.value("steps", json::array()))
            dialog.steps.push_back(DialogStepOf(node));
        Host::Runtime::Get().user.Queue(std::move(dialog));
        return;
    }
    if (answer.contains("point")) {
        Host::Runtime::Get().user.Queue(PointAnswerOf(answer));
        return;
    }
    if (answer.contains("file")) {
        Host::FileAnswer file;
        if (const json& chosen = answer.at("file"); chosen != "cancel")
            file.chosen = chosen.get<std::string>();
        Host::Runtime::Get().user.Queue(std::move(file));
        return;
    }
    throw SessionError("unknown answer: " + answer.dump());
}

void SessionPlayer::UsePalette(const json& action)
{
    if (action.is_object() && action.contains("message")) {
        const auto message = static_cast<API_PaletteMessage>(action.at("message").get<Int32>());
        if (message == APIPalMsg_IsVisible)
            Host::AskWhetherPaletteShown(host_);
        else
            Host::SendPaletteMessage(host_, message);
        return;
    }
    const auto& windows = host_.AddOn().modelessWindows;
    if (windows.empty()) {
        Host::Runtime::Get().journal.Record("unanswered", "palette: the add-on registered no palette");
        return;
    }
    Host::PaletteUser user(windows.front().guid);
    if (action == "layout")
        user.PrintLayout();
    else if (action == "close box")
        user.ClickCloseBox();
    else if (action.is_object() && action.contains("click"))
        user.ClickLabelled(Host::FromUtf8(action.at("click").get<std::string>()));
    else if (action.is_object() && action.contains("choose"))
        user.ChooseLabelled(Host::FromUtf8(action.at("choose").get<std::string>()), action.at("item").get<short>());
    else if (action.is_object() && action.contains("resize"))
        user.Resize(action.at("resize").at(0).get<short>(), action.at("resize").at(1).get<short>());
    else if (action.is_object() && action.contains("tool tip"))
        user.ToolTipOfLabel(Host::FromUtf8(action.at("tool tip").get<std::string>()));
    else
        throw SessionError("unknown palette action: " + action.dump());
}

json ReadSessionFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw SessionError("cannot open session file " + file.string());
    try {
        return json::parse(in);
    } catch (const json::exception& error) {
        throw SessionError("bad session file " + file.string() + ": " + error.what());
    }
}

}  // namespace HostSim
