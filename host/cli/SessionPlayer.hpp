#pragma once
// Plays a session file: the user's actions in order, and the answers the scripted user gives when
// the add-on asks.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "HostApp/Application.hpp"

namespace HostSim {

class SessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SessionPlayer {
public:
    explicit SessionPlayer(Host::Application& host) : host_(host) {}

    void Play(const nlohmann::json& session);

private:
    void PlayStep(const nlohmann::json& step);
    void QueueAnswer(const nlohmann::json& answer);
    void UsePalette(const nlohmann::json& action);

    Host::Application& host_;
};

nlohmann::json ReadSessionFile(const std::filesystem::path& file);

}  // namespace HostSim
