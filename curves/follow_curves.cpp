#include "curves/follow_curves.h"

#include "curves/parastasi.h"
#include "forms/controls.h"
#include "forms/format.h"
#include "forms/frame_clock.h"
#include "forms/screen_metrics.h"
#include "forms/text.h"
#include "geometry/angle_samples.h"
#include "geometry/cut_sweep.h"
#include "geometry/scene.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

using forms::Format;
using geometry::Scene;

namespace {

// The reflection points still ahead of the trace on each arc, in the order it meets them. The
// curves alone cannot tell them: they jump where B lies outside the mirror, they are not
// neighbours across the seam between the arcs, and they may meet exactly on a sample.
class PointsAhead {
  public:
    explicit PointsAhead(const Scene& s)
        : first_(DegreesOn(s, geometry::FirstCutArc(s))),
          second_(DegreesOn(s, geometry::SecondCutArc(s))) {}

    // The points the trace has reached or just passed at this sample; each is given once.
    std::vector<double> ReachedAt(geometry::SamplePoint sample) {
        std::deque<double>& ahead = sample.arc == geometry::Arc::First ? first_ : second_;
        std::vector<double> reached;
        while (!ahead.empty() && ahead.front() >= sample.degrees) {
            reached.push_back(ahead.front());
            ahead.pop_front();
        }
        return reached;
    }

  private:
    static std::deque<double> DegreesOn(const Scene& s, geometry::SweptArc arc) {
        std::deque<double> degrees;
        for (const double angle : geometry::ReflectionAnglesOn(s, arc))
            degrees.push_back(angle * 180 / std::numbers::pi);
        return degrees;
    }

    std::deque<double> first_, second_;
};

// A marker's frame is centred vertically on its curve, with its left edge at the sample's angle.
void PlaceMarker(forms::Form& curves, forms::ShapeControl& marker, double angle, double value) {
    const double height =
        curves.ToUser({0, 0}).y - curves.ToUser({0, static_cast<double>(marker.height())}).y;
    curves.PlaceAt(marker, angle, value + static_cast<float>(height) / 2.0f);
}

void ShowDrawingWindow(Parastasi& diagram, forms::Form& curves, double r) {
    diagram.ShowBeside(curves);
    diagram.ScaleToMirror(r);
    diagram.Line3.SetVisible(true);
    diagram.Line1.SetVisible(true);
    diagram.Line2.SetVisible(true);
    diagram.Circle(0, 0, r);
}

void SetLineWidths(Parastasi& diagram, int width) {
    diagram.Line1.SetBorderWidth(width);
    diagram.Line2.SetBorderWidth(width);
}

void DrawSample(Parastasi& diagram, const Scene& s, int angle) {
    const double r = s.radius;
    const double t = s.Radians(angle);
    const double px = r * std::cos(t);
    const double py = r * std::sin(t);
    diagram.Circle(0, 0, r);
    diagram.Line3.SetEnds(0, 0, px, py);
    diagram.Line2.SetEnds(s.ax, s.ay, px, py);
    diagram.Line1.SetEnds(s.bx, s.by, px, py);
    diagram.CurrentX = 0;
    diagram.CurrentY = 0;
    diagram.Print(forms::Text("θ=") + Format(angle, "0"));
}

// The drawing window as the trace found it, for a trace the user stops: it leaves the screens
// as they were before it, where one that runs to its end hides the window.
class DrawingWindowBefore {
  public:
    explicit DrawingWindowBefore(Parastasi& diagram)
        : diagram_(diagram), visible_(diagram.Visible()), left_(diagram.Left()),
          width_(diagram.Width()), height_(diagram.Height()), scale_(ScaleOf(diagram)),
          autoRedraw_(diagram.AutoRedraw), picture_(diagram.SavePicture()) {}

    void Restore() const {
        diagram_.SetLeft(left_);
        diagram_.SetWidth(width_);
        diagram_.SetHeight(height_);
        diagram_.Scale(scale_.left, scale_.top, scale_.left + scale_.width,
                       scale_.top + scale_.height);
        diagram_.AutoRedraw = autoRedraw_;
        diagram_.RestorePicture(picture_);
        diagram_.SetVisible(visible_);
    }

  private:
    // Kept as the scale reads it, corner and extent, and put back as Scale takes it.
    struct UserRect {
        double left, top, width, height;
    };
    static UserRect ScaleOf(const Parastasi& diagram) {
        return {diagram.ScaleLeft(), diagram.ScaleTop(), diagram.ScaleWidth(),
                diagram.ScaleHeight()};
    }

    Parastasi& diagram_;
    bool visible_;
    double left_, width_, height_;
    UserRect scale_;
    bool autoRedraw_;
    forms::Canvas::Picture picture_;
};

} // namespace

// The user's input is kept out for the whole trace, except for the crossing messages and the
// keys that pause and stop it.
forms::Animation FollowTheCurves(CurveTrace t) {
    Scene& s = t.scene;
    Parastasi& diagram = t.diagram;
    const DrawingWindowBefore before(diagram);
    forms::FrameClock trace(t.curves);
    // Every frame shows its mirror point in the drawing window, and the markers alone tell
    // nothing: closing it stops the trace. The legend, which the trace leaves alone, just closes.
    trace.AlsoDrawsOn(diagram);
    t.redMarker.SetVisible(true);
    t.greenMarker.SetVisible(true);
    ShowDrawingWindow(diagram, t.curves, s.radius);
    PointsAhead points(s);
    int i = 0;
    for (const geometry::SamplePoint sample : geometry::SamplePoints(s.initialAngle)) {
        PlaceMarker(t.curves, t.redMarker, s.curveTheta[i], s.curveA[i]);
        PlaceMarker(t.curves, t.greenMarker, s.curveTheta[i], s.curveB[i]);
        diagram.Cls();
        const std::vector<double> reached = points.ReachedAt(sample);
        SetLineWidths(diagram, reached.empty() ? 1 : 3);
        for (const double angle : reached) {
            diagram.Circle(0, 0, s.radius);
            co_await forms::Message(
                forms::Translate("Simianaklasis", "Angle at which the two points are joined= ") +
                Format(angle, "0"));
        }
        DrawSample(diagram, s, s.curveTheta[i]);
        co_await trace.Frame();
        if (trace.Stopped())
            break;
        ++i;
    }
    t.redMarker.SetVisible(false);
    t.greenMarker.SetVisible(false);
    diagram.HideTracingLines();
    if (trace.Stopped())
        before.Restore();
    else
        diagram.SetVisible(false);
}
