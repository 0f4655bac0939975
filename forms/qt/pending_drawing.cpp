#include "forms/qt/pending_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>

namespace forms::qt {
namespace {

// Below this much work, in pixels drawn, waking the other core costs more than it saves.
constexpr double kWorthTwoBands = 40000;
// What starting a line costs before its first pixel, in pixels.
constexpr double kLineSetup = 16;

bool bandsAllowed = true;
long runsDrawnInBands = 0;

// One thread beside the GUI thread, kept for the life of the program, that draws one band while
// the GUI thread draws the other.
class BandWorker {
  public:
    ~BandWorker() {
        if (!thread_.joinable())
            return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void start(std::function<void()> job) {
        if (!thread_.joinable())
            thread_ = std::thread([this] { serve(); });
        {
            std::lock_guard lock(mutex_);
            job_ = std::move(job);
        }
        wake_.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !job_; });
    }

  private:
    void serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return job_ || stopping_; });
            if (stopping_)
                return;
            lock.unlock();
            job_();
            lock.lock();
            job_ = nullptr;
            wake_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> job_;
    bool stopping_ = false;
    std::thread thread_;
};

BandWorker& bandWorker() {
    static BandWorker worker;
    return worker;
}

void beginOn(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// The image's pixels as plain pixels draw them; its format keeps a pixel as 0xAARRGGBB.
PixelRows RowsOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
            image.height()};
}

std::uint32_t Opaque(Color color) { return qRgb(color.red, color.green, color.blue); }

// A second image over the same pixels, for a second painter: an image takes one at a time.
QImage twinOf(QImage& image) {
    QImage twin(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    twin.setDevicePixelRatio(image.devicePixelRatio());
    twin.setDotsPerMeterX(image.dotsPerMeterX());
    twin.setDotsPerMeterY(image.dotsPerMeterY());
    return twin;
}

} // namespace

void PendingDrawing::SetBandsAllowed(bool allowed) { bandsAllowed = allowed; }

long PendingDrawing::RunsDrawnInBands() { return runsDrawnInBands; }

PendingDrawing::Step& PendingDrawing::stepFor(Step::Kind kind, const QPen& pen, bool smooth,
                                              bool onRetained) {
    if (steps_.empty() || steps_.back().kind != kind || steps_.back().pen != pen ||
        steps_.back().smooth != smooth || steps_.back().onRetained != onRetained) {
        // The first look-up of a broken line's pattern writes it into the pen, which both bands
        // share.
        pen.dashPattern();
        steps_.push_back({.kind = kind, .pen = pen, .smooth = smooth, .onRetained = onRetained});
    }
    return steps_.back();
}

void PendingDrawing::addLine(const QLineF& line, const QPen& pen, bool smooth, bool onRetained) {
    stepFor(Step::Kind::Lines, pen, smooth, onRetained).lines.push_back(line);
}

void PendingDrawing::addPoint(const QPointF& point, const QPen& pen, bool smooth, bool onRetained) {
    stepFor(Step::Kind::Points, pen, smooth, onRetained).points.push_back(point);
}

PendingDrawing::Step& PendingDrawing::plainStepFor(Step::Kind kind, const LinePen& pen,
                                                   bool onRetained) {
    if (steps_.empty() || steps_.back().kind != kind || steps_.back().plainPen != pen ||
        steps_.back().onRetained != onRetained)
        steps_.push_back(
            {.kind = kind, .plainPen = pen, .smooth = false, .onRetained = onRetained});
    return steps_.back();
}

void PendingDrawing::addPlainLines(std::span<const Segment> lines, const LinePen& pen,
                                   bool onRetained) {
    std::vector<Segment>& plain = plainStepFor(Step::Kind::PlainLines, pen, onRetained).plainLines;
    plain.insert(plain.end(), lines.begin(), lines.end());
}

void PendingDrawing::addPlainDot(Point2 at, Color color, int width, bool onRetained) {
    plainStepFor(Step::Kind::PlainDots, {.color = color, .width = width}, onRetained)
        .plainDots.push_back(at);
}

void PendingDrawing::add(std::function<void(QPainter&)> draw, bool smooth, bool onRetained) {
    steps_.push_back({.kind = Step::Kind::Other,
                      .other = std::move(draw),
                      .smooth = smooth,
                      .onRetained = onRetained});
}

void PendingDrawing::drawOn(QImage& screen, QImage* retained) {
    Steps onScreen, onRetained;
    for (const Step& step : steps_) {
        onScreen.push_back(&step);
        if (step.onRetained)
            onRetained.push_back(&step);
    }
    dotSprites_.Bound();
    for (const Step& step : steps_)
        if (step.kind == Step::Kind::Points &&
            DotSprites::Serve(step.pen, step.smooth, screen.devicePixelRatio()))
            dotSprites_.Prepare(step.pen, step.points, screen.devicePixelRatio());
    drawImage(screen, onScreen);
    if (retained && !onRetained.empty())
        drawImage(*retained, onRetained);
    steps_.clear();
}

void PendingDrawing::drawSteps(QPainter& painter, const PixelRows& rows, Steps::const_iterator from,
                               Steps::const_iterator to) const {
    const double ratio = painter.device()->devicePixelRatioF();
    for (auto it = from; it != to; ++it) {
        const Step& step = **it;
        if (painter.testRenderHint(QPainter::Antialiasing) != step.smooth)
            painter.setRenderHint(QPainter::Antialiasing, step.smooth);
        switch (step.kind) {
        case Step::Kind::Lines:
            painter.setPen(step.pen);
            painter.drawLines(step.lines.data(), static_cast<int>(step.lines.size()));
            break;
        case Step::Kind::Points:
            if (DotSprites::Serve(step.pen, step.smooth, ratio)) {
                dotSprites_.Draw(painter, step.pen, step.points);
                break;
            }
            painter.setPen(step.pen);
            for (const QPointF& point : step.points)
                painter.drawPoint(point);
            break;
        case Step::Kind::Other:
            painter.setBrush(Qt::NoBrush);
            step.other(painter);
            break;
        case Step::Kind::PlainLines:
            DrawPlainLines(rows, step.plainLines, step.plainPen, ratio,
                           Opaque(step.plainPen.color));
            break;
        case Step::Kind::PlainDots:
            for (const Point2& dot : step.plainDots)
                DrawPlainDot(rows, dot, step.plainPen.width, ratio, Opaque(step.plainPen.color));
            break;
        }
    }
}

double PendingDrawing::work(const Step& step) {
    const bool plain = step.kind == Step::Kind::PlainLines || step.kind == Step::Kind::PlainDots;
    const double width = std::max(1.0, plain ? step.plainPen.width : step.pen.widthF());
    double pixels = static_cast<double>(step.points.size() + step.plainDots.size());
    for (const QLineF& line : step.lines)
        pixels += std::max(std::abs(line.dx()), std::abs(line.dy())) + kLineSetup;
    for (const Segment& line : step.plainLines)
        pixels += std::max(std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y)) +
                  kLineSetup;
    return pixels * width * width;
}

// The column that halves the work of the lines and points, so that both cores finish together.
int PendingDrawing::bandSplit(const Steps& steps, int width) {
    std::vector<double> change(width + 1, 0.0);
    const auto column = [&](double x) { return std::clamp(static_cast<int>(x), 0, width - 1); };
    const auto spread = [&](double left, double right, double pixels) {
        const int from = column(left), to = column(right);
        const double perColumn = pixels / (to - from + 1);
        change[from] += perColumn;
        change[to + 1] -= perColumn;
    };
    for (const Step* step : steps) {
        for (const QLineF& line : step->lines)
            spread(std::min(line.x1(), line.x2()), std::max(line.x1(), line.x2()),
                   std::max(std::abs(line.dx()), std::abs(line.dy())) + kLineSetup);
        for (const QPointF& point : step->points)
            spread(point.x(), point.x(), 1);
        for (const Segment& line : step->plainLines)
            spread(std::min(line.from.x, line.to.x), std::max(line.from.x, line.to.x),
                   std::max(std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y)) +
                       kLineSetup);
        for (const Point2& dot : step->plainDots)
            spread(dot.x, dot.x, 1);
    }
    std::vector<double> cumulative(width);
    double perColumn = 0, sum = 0;
    for (int x = 0; x < width; ++x) {
        perColumn += change[x];
        sum += perColumn;
        cumulative[x] = sum;
    }
    const auto half = std::lower_bound(cumulative.begin(), cumulative.end(), sum / 2);
    return std::clamp(static_cast<int>(half - cumulative.begin()) + 1, 1, width - 1);
}

void PendingDrawing::drawImage(QImage& image, const Steps& steps) const {
    const PixelRows rows = RowsOf(image);
    QPainter painter;
    beginOn(painter, image);
    const auto bandStep = [](const Step* step) { return step->inBands(); };
    // Bands in device pixels: a clip in user pixels on a scaled image might leave a row between.
    const bool bands = bandsAllowed && image.devicePixelRatio() == 1 && image.width() > 1 &&
                       std::count_if(steps.begin(), steps.end(), bandStep) > 0;
    if (!bands)
        return drawSteps(painter, rows, steps.begin(), steps.end());
    const int split = bandSplit(steps, image.width());
    const QRect left(0, 0, split, image.height());
    const QRect right(split, 0, image.width() - split, image.height());
    QImage twin = twinOf(image);
    for (auto from = steps.begin(); from != steps.end();) {
        if (!(*from)->inBands()) {
            drawSteps(painter, rows, from, from + 1);
            ++from;
            continue;
        }
        const auto to = std::find_if_not(from, steps.end(), bandStep);
        const double pixels = std::accumulate(
            from, to, 0.0, [](double sum, const Step* step) { return sum + work(*step); });
        if (pixels < kWorthTwoBands) {
            drawSteps(painter, rows, from, to);
        } else {
            bandWorker().start([this, &twin, &right, &rows, from, to] {
                QPainter other;
                beginOn(other, twin);
                other.setClipRect(right);
                PixelRows band = rows;
                band.firstColumn = right.left();
                drawSteps(other, band, from, to);
            });
            painter.setClipRect(left);
            PixelRows band = rows;
            band.endColumn = left.right() + 1;
            drawSteps(painter, band, from, to);
            painter.setClipping(false);
            bandWorker().wait();
            ++runsDrawnInBands;
        }
        from = to;
    }
}

} // namespace forms::qt
