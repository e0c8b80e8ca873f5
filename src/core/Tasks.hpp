#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zm {

/// A cooperative task: each resume runs one step. A step returns true when the task has finished,
/// false when it yields and wants to be resumed next frame.
using TaskStep = std::function<bool()>;

/// The tasks that the frame loop resumes once per frame (`runningCoroutines`).
class TaskList {
public:
    /// Queues a task; it is first resumed in the next walk.
    void add(TaskStep step);
    /// Resumes every suspended task once, from the last queued to the first, printing "resuming"
    /// and the outcome. A task that throws is printed and ends; the walk goes on. Tasks that
    /// finished in an earlier walk are removed first, so one that finishes now goes next frame.
    void resumeAll();

    std::size_t size() const { return tasks_.size(); }

private:
    struct Task {
        TaskStep step;
        bool finished = false;
    };
    std::vector<std::shared_ptr<Task>> tasks_;
};

} // namespace zm
