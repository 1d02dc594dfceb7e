#include "SessionPlayer.hpp"

#include <fstream>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"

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
    throw SessionError("unknown answer: " + answer.dump());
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
