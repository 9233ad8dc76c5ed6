#pragma once

namespace quintavel::core {

// The section a learner is working in; picks the score table.
enum class TestPart { notSelect, listening, reading };

} // namespace quintavel::core
