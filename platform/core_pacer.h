#pragma once
// How long a window's frame lasts so that the game takes at most its share
// of the CPU: a frame that costs more CPU than the frame rate leaves room for
// is shown later, and the game sleeps the rest. The cost is judged over half
// a second of frames, not frame by frame, so one slow frame (a scene loading)
// does not hold back the next.

namespace platform {

class CorePacer {
public:
    struct Budget {
        // Of one core, the whole process's: a little under one, for the
        // frames that cost more than the average.
        double cores = 0.95;
        // Never slower than this, however much a frame costs.
        double slowestPeriod = 1.0 / 20;
        // The frames' cost is judged over this much real time.
        double seconds = 0.5;
    };

    CorePacer() : CorePacer(Budget{}) {}
    explicit CorePacer(Budget budget) : budget_(budget) {}

    // One frame of the loop: the process's CPU time over it and its real
    // time, sleep included.
    void Observe(double cpuSeconds, double wallSeconds);
    // The time from one frame's start to the next's: `fastest` (the frame
    // rate's) unless the frames' CPU needs longer to stay within the budget.
    double Period(double fastest) const;

private:
    Budget budget_;
    double cpuPerFrame_ = 0; // of the last judged half second
    double cpu_ = 0;
    double wall_ = 0;
    int frames_ = 0;
};

} // namespace platform
