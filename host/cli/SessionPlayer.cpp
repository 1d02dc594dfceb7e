#include "SessionPlayer.hpp"

#include <fstream>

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
    if (answer.contains("point")) {
        Host::Runtime::Get().user.Queue(PointAnswerOf(answer));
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
