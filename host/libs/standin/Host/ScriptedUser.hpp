#pragma once
// The scripted user: a queue of answers to the interactions the host raises. An interaction whose
// answer is not at the front of the queue fails, and the failure names it in the journal.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "GS/Definitions.hpp"
#include "Host/Journal.hpp"

namespace Host {

struct DialogStep {
    enum class Action { Click, SetText, SetValue };
    Action action = Action::Click;
    Int16 item = 0;
    std::u16string text;
    Int32 value = 0;
};

// What the user does in one modal dialog, in order, until a click closes it.
struct DialogAnswer {
    Int16 dialogId = 0;
    std::vector<DialogStep> steps;
};

// How the user answers a point input: the cursor passes these positions, then the user clicks the
// point, or cancels when there is none.
struct PointAnswer {
    std::vector<API_Coord3D> cursor;
    std::optional<API_Coord3D> click;
};

// How the user answers a file dialog: the file chosen, or a cancel when there is none.
struct FileAnswer {
    std::optional<std::filesystem::path> chosen;
};

// How the user answers a tool's object settings dialog: the library part chosen (by name or unique
// ID; none keeps the tool's part) and parameter values set by name, then OK; or a cancel.
struct ObjectSettingsAnswer {
    bool cancel = false;
    std::optional<std::string> part;
    std::vector<std::pair<std::string, std::variant<double, std::u16string>>> parameters;
};

using Answer = std::variant<DialogAnswer, PointAnswer, FileAnswer, ObjectSettingsAnswer>;

// When the user presses the progress window's cancel button: at the n-th cancel query overall, or
// in the phase with this title once its value has reached a given one. From then on every cancel
// query of that window answers the code.
struct ProgressCancel {
    std::optional<int> atQuery;
    std::optional<std::u16string> inPhase;
    Int32 atValue = 0;
    GSErrCode code = APIERR_CANCEL;
};

class ScriptedUser {
public:
    explicit ScriptedUser(Journal& journal) : journal_(journal) {}

    void Queue(Answer answer) { answers_.push_back(std::move(answer)); }
    // Drops the answers not taken yet; a progress cancel the user has set stays.
    void DropAnswers() { answers_.clear(); }
    void Clear()
    {
        DropAnswers();
        progressCancel.reset();
    }
    std::size_t Pending() const { return answers_.size(); }

    // Takes the front answer when it is a T that fits; otherwise records the unanswered interaction.
    template <class T>
    std::optional<T> Take(std::string_view interaction, const std::function<bool(const T&)>& fits = {})
    {
        if (!answers_.empty()) {
            if (const T* answer = std::get_if<T>(&answers_.front()); answer != nullptr && (!fits || fits(*answer))) {
                T taken = *answer;
                answers_.pop_front();
                return taken;
            }
        }
        journal_.Record("unanswered", std::string(interaction));
        return std::nullopt;
    }

    std::optional<ProgressCancel> progressCancel;

private:
    Journal& journal_;
    std::deque<Answer> answers_;
};

}  // namespace Host
