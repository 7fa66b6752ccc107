/*
 * Pure arithmetic without shared state: sound length and frame time give a step count, which then
 * divides the line between two points into pixel centres.
 */
#include "ui/window/flight.h"

#include <algorithm>
#include <cstdlib>

namespace sk {

int flightSteps(int soundMs, int frameTimeMs) {
    // A frame time of zero or less skips the division and gives 20.
    return std::max(frameTimeMs > 0 ? soundMs / frameTimeMs : 0, 20);
}

TFlightPicture flightPicture(int dx, int dy) {
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? TFlightPicture::right : TFlightPicture::left;
    return dy > 0 ? TFlightPicture::down : TFlightPicture::up;
}

std::vector<std::pair<int, int>> flightCentres(int x0, int y0, int x1, int y1, int steps) {
    std::vector<std::pair<int, int>> centres;
    if (steps <= 0)
        return centres;
    // Negative counts have already returned; the cast would make them huge.
    centres.reserve(static_cast<std::size_t>(steps));
    const float stepX = static_cast<float>(x1 - x0) / static_cast<float>(steps);
    const float stepY = static_cast<float>(y1 - y0) / static_cast<float>(steps);
    float x = static_cast<float>(x0);
    float y = static_cast<float>(y0);
    for (int i = 0; i < steps; ++i) {
        // From 0 to 30 in 20 steps: 1.5, 3, 4.5 become 1, 3, 4.
        x += stepX;
        y += stepY;
        centres.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
    return centres;
}

int calibratedFrameTime(std::int64_t elapsedMs) {
    // Whole division: 120 ms gives 2, 49 ms gives 0 and so 50.
    const std::int64_t frame = elapsedMs / 50;
    return frame == 0 ? 50 : static_cast<int>(frame);
}

} // namespace sk
