#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sk {

// The arithmetic of a missile's or spell's flight across the board, apart from drawing it.

enum class TFlightPicture { left, right, up, down };

// Steps of a flight: as many frames as fit into the sound, never fewer than 20.
int flightSteps(int soundMs, int frameTimeMs);
// The picture by the main direction; a flight exactly diagonal uses up or down.
TFlightPicture flightPicture(int dx, int dy);
// The centres of the `steps` frames after the start, each the running single-precision sum
// of the step truncated to whole pixels.
std::vector<std::pair<int, int>> flightCentres(int x0, int y0, int x1, int y1, int steps);
// The frame time from 50 calibration frames; 50 when they took no measurable time.
int calibratedFrameTime(std::int64_t elapsedMs);

} // namespace sk
