#include "runner/steps.h"

namespace Testing {

// Each is defined in the file of its name.
Steps RunSteps();
Steps DeviceSteps();

const Steps& AllSteps() {
    static const Steps steps = [] {
        Steps all;
        const auto add = [&](const Steps& more) { all.insert(all.end(), more.begin(), more.end()); };
        add(RunSteps());
        add(DeviceSteps());
        return all;
    }();
    return steps;
}

}  // namespace Testing
