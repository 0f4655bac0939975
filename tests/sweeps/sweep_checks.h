#pragma once

#include "forms/draw_recorder.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// A sweep meets the same fault at many settings; the first few say all there is to say, and
// thousands more would only bury them.
class SweepFaults {
  public:
    explicit SweepFaults(int shown = 10) : shown_(shown) {}

    void Add(const std::string& setting, const std::string& fault) {
        if (++count_ <= shown_)
            ADD_FAILURE() << setting << ": " << fault;
    }
    int Count() const { return count_; }

  private:
    int shown_;
    int count_ = 0;
};

// Every number that reaches the drawing layer, described with the operation that carried it
// when one of them is NaN or infinite; empty when all are finite.
inline std::string FirstNonFiniteCoordinate(const forms::DrawRecording& ops) {
    for (const forms::DrawOp& op : ops) {
        for (double value : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end}) {
            if (!std::isfinite(value))
                return "non-finite coordinate in a drawing operation of kind " +
                       std::to_string(static_cast<int>(op.kind)) + " (" + std::to_string(op.x1) +
                       ", " + std::to_string(op.y1) + ", " + std::to_string(op.x2) + ", " +
                       std::to_string(op.y2) + ", r " + std::to_string(op.radius) + ") text \"" +
                       op.text.Utf8() + "\"";
        }
    }
    return {};
}

// A small portable generator: the same sample on every standard library.
class SweepRandom {
  public:
    explicit SweepRandom(unsigned long long seed) : state_(seed) {}

    // A whole number in min .. max.
    int Between(int min, int max) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return min + static_cast<int>((state_ >> 33) % static_cast<unsigned>(max - min + 1));
    }
    bool OneIn(int n) { return Between(1, n) == 1; }

  private:
    unsigned long long state_;
};
