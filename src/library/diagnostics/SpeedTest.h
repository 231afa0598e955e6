// Stopwatches by name, for timing code by hand.
#pragma once

#include <string>

namespace Tolva::Utilities::SpeedTest {

// Restarts a test that is already running.
void StartTest(const std::string& testID);
// Logs how long the test ran. Does nothing for one that is not running.
void EndTest(const std::string& testID);

}  // namespace Tolva::Utilities::SpeedTest
