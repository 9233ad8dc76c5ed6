#pragma once

namespace quintavel::core {

// Taking a test (answers may change), just submitted (results shown), or reviewing.
enum class TestStatus { newTest, justFinished, onlySeeAnswer };

} // namespace quintavel::core
