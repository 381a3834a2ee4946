#pragma once
// The share of a window's width and height the 3D world is drawn at. On a
// software renderer a frame's cost is mostly the world's pixels, so when the
// window's frames take more of the CPU than the budget the world is drawn
// smaller and scaled up to the window (the UI stays at the window's own
// pixels); once the larger picture would fit the budget again it comes back.

namespace platform {

class RenderScale {
public:
    // The steps it takes, largest first: the window's size in eighths.
    static constexpr float kSteps[] = {1.0f, 0.875f, 0.75f, 0.625f, 0.5f};

    struct Budget {
        // Of one core, the whole process's, while it draws.
        double cores = 0.8;
        // The world is never drawn smaller than this (a step of kSteps).
        float smallest = 0.5f;
        // The frames' cost is judged over this much time, not frame by frame.
        double seconds = 0.5;
    };

    RenderScale() : RenderScale(Budget{}) {}
    explicit RenderScale(Budget budget);

    // The process's CPU time over `wallSeconds` of real time of drawing.
    void Observe(double cpuSeconds, double wallSeconds);
    float scale() const { return kSteps[step_]; }

private:
    void Judge(double cores);

    Budget budget_;
    int step_ = 0;
    int smallestStep_ = 0;
    double cpu_ = 0;
    double wall_ = 0;
};

} // namespace platform
