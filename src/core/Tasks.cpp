#include "core/Tasks.hpp"

#include <cstdio>
#include <exception>

namespace zm {

void TaskList::add(TaskStep step) {
    tasks_.push_back(std::make_shared<Task>(Task{std::move(step)}));
}

void TaskList::resumeAll() {
    std::erase_if(tasks_, [](const std::shared_ptr<Task>& t) { return t->finished; });
    // A task may queue another while it runs; walk a snapshot so the new one waits a frame.
    const auto snapshot = tasks_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Task& task = **it;
        std::puts("resuming");
        try {
            task.finished = task.step();
            std::printf("true\t%s\n", task.finished ? "dead" : "suspended");
        } catch (const std::exception& e) {
            task.finished = true;
            std::printf("false\t%s\n", e.what());
        } catch (...) {
            task.finished = true;
            std::puts("false\tunknown error");
        }
    }
}

} // namespace zm
