#pragma once
// Runs a piece of work in a process of its own, forked from the benchmark, so that it starts on a
// fresh heap as a program does and its exit is the exit of a process: what it leaves is freed by
// the process end. Its figures come back through a pipe.

#include <functional>
#include <type_traits>

namespace Bench {

// Copies the work's answer of `size` bytes into `answer`; throws with the work's failure, or when
// its process fails.
void RunForkedInto(void* answer, std::size_t size, const std::function<void(void* answer)>& work);

template <class Figures>
Figures RunForked(const std::function<Figures()>& work)
{
    static_assert(std::is_trivially_copyable_v<Figures>);
    Figures figures{};
    RunForkedInto(&figures, sizeof figures, [&work](void* answer) {
        const Figures done = work();
        *static_cast<Figures*>(answer) = done;
    });
    return figures;
}

}  // namespace Bench
