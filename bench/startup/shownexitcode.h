#pragma once

// The exit code of a measured program whose first window was painted, apart from any code the
// program ends with itself.
inline constexpr int kShownExitCode = 42;
