#include "composite/prosegisisferas.h"

#include "composite/composite_chain.h"
#include "composite/rays_display.h"
#include "forms/colors.h"
#include "forms/format.h"
#include "forms/lazy_screen.h"
#include "forms/message_box.h"
#include "forms/point_grab.h"
#include "forms/program_end.h"
#include "forms/screen_metrics.h"
#include "geometry/dragged_points.h"
#include "geometry/scene.h"
#include "navigation/navigation.h"

using namespace forms;

namespace {

const char* const kLaterMirrorCaptions[] = {
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "second mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "third mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "fourth mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "fifth mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "sixth mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "seventh mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "eight mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "ninth mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "tenth mirror"),
    FORMS_TRANSLATE_NOOP("Prosegisisferas", "eleventh mirror")};

constexpr double kBoxLeft = 9360, kBoxWidth = 1455, kBoxHeight = 375;
constexpr int kEighthMirrorBox = 6; // "eight mirror" in kLaterMirrorCaptions
constexpr double kFirstBoxTop = 960, kBoxRowHeight = 360;

// The screen covers the display. The drawing keeps 2.5 R above and below the axis and 2 R left
// of the sphere's centre; its right edge follows from the display's shape, so that a unit is as
// long across as up and circles stay round.
void PlaceAndScale(Prosegisisferas& s) {
    constexpr double R = geometry::kSphereRadius;
    s.SetTop(0);
    s.SetLeft(0);
    s.SetWidth(Screen::Width());
    s.SetHeight(Screen::Height());
    const forms::PixelSize client = s.ClientSizeInPixels();
    const double unitsAcross = 5 * R * client.width / client.height;
    s.Scale(-2 * R, 2.5 * R, -2 * R + unitsAcross, -2.5 * R);
    s.AutoRedraw = true;
    s.Show();
}

// Read after PlaceAndScale, as the place beside the boxes depends on the scale.
CompositeValues ValuesAsked(const Prosegisisferas& s) {
    return {.initialAngle = s.HScroll1->Value(),
            .mirrorAngle = s.HScroll2->Value(),
            .mirrorsToTheLeft = s.Option1->Checked(),
            .maximumMirrors = s.HScroll3->Value(),
            .besideMirrorBoxes = s.BesideMirrorBoxes()};
}

composite::RaysShown RaysAskedFor(const Prosegisisferas& s) {
    composite::RaysShown shown{.firstMirrorRays =
                                   s.zeropoint[Prosegisisferas::kFirstMirrorBox]->Value() == 1,
                               .parabolas = s.Check1->Value() == 1,
                               .legendClearX = s.BesideMirrorBoxes().x};
    for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
        shown.addedMirrorRays[k + 1] = s.zeropoint[k]->Value() == 1;
    return shown;
}

// One box for each mirror built after the first. Each box is shown or hidden once a rebuild, as
// every change of a box's visibility asks the display server where the pointer is. The texts
// drawn after it keep clear of the boxes shown in the projector look.
void ShowLaterMirrorBoxes(Prosegisisferas& s, int mirrorsBuilt) {
    for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
        s.zeropoint[k]->SetVisible(k < mirrorsBuilt);
}

} // namespace

Prosegisisferas::Prosegisisferas()
    : Form(tr("Verantes's Algorithm"), TitleBarText(), Frame::Borderless) {
    SetClientSize(10890, 5865);
    SetExplanations([] { navigation::Go(navigation::Transition::CompositeExplanations); });
    // Ten mirrors with all their rays are some 12,000 segments: antialiased, one rebuild takes
    // longer than a frame, and a scroll bar dragged over it stutters.
    SmoothEdges = false;
    const LabelStyle white{DefaultControlFont(), TitleBarText()};
    HScroll1 = AddScrollBar(*this, Orientation::Horizontal, 20, 79, 73, 10, {360, 360, 3615, 375});
    HScroll1->SetAccessibleName(tr("initial angle"));
    Label1 = AddLabel(*this, "", {3960, 360, 1335, 495}, white);
    HScroll2 = AddScrollBar(*this, Orientation::Horizontal, 4, 12, 10, 2, {360, 1200, 3495, 375});
    HScroll2->SetAccessibleName(tr("angle of the first mirror"));
    Label2 = AddLabel(*this, "", {3960, 1080, 1335, 735}, white);
    Command1 = AddButton(*this, tr("INTRODUCTION"), {5400, 0, 1815, 375});
    Command2 = AddButton(*this, tr("END"), {5400, 360, 1815, 375});
    Command3 = AddButton(*this, tr("EXPLANATIONS"), {5400, 720, 1815, 375});
    Option1 = AddOptionButton(*this, tr("Mirrors to the left"), {5400, 1080, 2055, 375});
    Option2 = AddOptionButton(*this, tr("Mirrors to the right"), {5400, 1440, 2055, 375});
    Option2->SetChecked(true);
    HScroll3 = AddScrollBar(*this, Orientation::Horizontal, 1, 10, 1, 2, {7320, 360, 2175, 495});
    HScroll3->SetAccessibleName(tr("maximum number of mirrors"));
    Check1 = AddCheckBox(*this, tr("SHOW PARABOLAS"), {7440, 1080, 1935, 735});
    Label3 = AddLabel(*this, "Label3", {9480, 0, 1575, 735});
    Label1->Describes(*HScroll1);
    Label2->Describes(*HScroll2);
    Label3->Describes(*HScroll3);
    AddZeropoints();
    AttachHandlers();
}

void Prosegisisferas::AddZeropoints() {
    zeropoint[kFirstMirrorBox] =
        AddCheckBox(*this, tr("first mirror"), {kBoxLeft, kFirstBoxTop, kBoxWidth, kBoxHeight});
    for (int k = 0; k < kFirstMirrorBox; ++k) {
        const double top = kFirstBoxTop + kBoxRowHeight * (k + 1);
        zeropoint[k] =
            AddCheckBox(*this, tr(kLaterMirrorCaptions[k]), {kBoxLeft, top, kBoxWidth, kBoxHeight});
        zeropoint[k]->SetVisible(false);
    }
    // The designed caption keeps its slip; a screen reader says the ordinal right.
    zeropoint[kEighthMirrorBox]->SetAccessibleName(tr("eighth mirror"));
    // The boxes' heading is drawn in the picture; the group takes its words.
    std::vector<Control*> boxes{zeropoint[kFirstMirrorBox]};
    boxes.insert(boxes.end(), zeropoint.begin(), zeropoint.begin() + kFirstMirrorBox);
    GroupControls(*this, tr("Show incident and") + " " + tr("reflected rays from:"), boxes);
}

void Prosegisisferas::AttachHandlers() {
    HScroll1->OnChange([this] { HScroll1_Change(); });
    HScroll2->OnChange([this] { HScroll2_Change(); });
    HScroll3->OnChange([this] { HScroll3_Change(); });
    Option1->OnClick([this] { Option1_Click(); });
    Option2->OnClick([this] { Option2_Click(); });
    Check1->OnClick([this] { Check1_Click(); });
    for (int k = 0; k < static_cast<int>(zeropoint.size()); ++k)
        zeropoint[k]->OnClick([this, k] { zeropoint_Click(k); });
    Command1->OnClick([this] { Command1_Click(); });
    Command2->OnClick([this] { Command2_Click(); });
    Command3->OnClick([this] { Command3_Click(); });
    GrabPoints([this] { return draggableEnds(); },
               [this](int end, Point2 to) { firstMirrorEnd_Drag(end, to); });
}

forms::Point2 Prosegisisferas::BesideMirrorBoxes() const {
    constexpr int kGap = 8; // pixels
    const forms::PixelBox firstBox = zeropoint[kFirstMirrorBox]->PixelPlace();
    // The gap is counted from the box's last column of pixels, one left of its edge.
    const double lastColumn = firstBox.Right() - 1;
    return ToUser({lastColumn + kGap, firstBox.top});
}

void Prosegisisferas::Load() {
    ShowInitialAngle();
    ShowMirrorAngle(tr("Initial Angle of the mirrors = "));
    ShowMaximumMirrors();
}

// D and E, where the first mirror's end rays meet the axis, bound the stretch the chain
// concentrates the light on; they are said in % of the sphere's radius from its centre.
forms::Text Prosegisisferas::PictureCaption() const {
    const auto percent = [](double x) { return Format(100 * x / geometry::kSphereRadius, "0"); };
    return tr("Initial angle %1°, mirror angle %2°: %3 of %4 mirrors built; D at %5 %, E at %6 % "
              "of the radius")
        .Arg(HScroll1->Value())
        .Arg(HScroll2->Value())
        .Arg(1 + chain_.addedMirrors)
        .Arg(HScroll3->Value())
        .Arg(percent(chain_.pointD))
        .Arg(percent(chain_.pointE));
}

void Prosegisisferas::ShowInitialAngle() {
    Label1->SetCaption(tr("INITIAL ANGLE= ") + Format(HScroll1->Value(), "0.0"));
    HScroll1->SetValueText(tr("%1°").Arg(HScroll1->Value()));
}

void Prosegisisferas::ShowMirrorAngle(const forms::Text& caption) {
    Label2->SetCaption(caption + Format(HScroll2->Value(), "0.0"));
    HScroll2->SetValueText(tr("%1°").Arg(HScroll2->Value()));
}

void Prosegisisferas::ShowMaximumMirrors() {
    Label3->SetCaption(tr("Maximum number of mirrors=") + Format(HScroll3->Value(), "0"));
    HScroll3->SetValueText(tr("mirrors at most: %1").Arg(HScroll3->Value()));
}

void Prosegisisferas::Build() {
    if (build())
        heard_.Heard({mirrorsBuilt()});
}

// Where E runs off, the user reads the message before INITIAL ANGLE is lowered. Lowering it
// rebuilds through its Change handler, which says what it built, and then this build tries again
// over that picture.
bool Prosegisisferas::build() {
    PlaceAndScale(*this);
    const CompositeBuild built = BuildCompositeMirror(*this, ValuesAsked(*this));
    chain_ = built.chain;
    if (built.eRunsOff) {
        ShowLaterMirrorBoxes(*this, 0);
        MsgBox(tr("Try a smaller angle"), [this] {
            HScroll1->SetValue(chain_.radiusAngle - 1);
            Build();
        });
        return false;
    }
    ShowLaterMirrorBoxes(*this, chain_.addedMirrors);
    composite::DrawRaysAndParabolas(*this, chain_, RaysAskedFor(*this));
    return true;
}

void Prosegisisferas::Rebuild() {
    Cls();
    if (build())
        heard_.Changed({mirrorsBuilt()});
}

// The same count as the picture's caption gives, from the chain the picture was drawn from.
forms::Text Prosegisisferas::mirrorsBuilt() const {
    return tr("%1 of %2 mirrors built").Arg(1 + chain_.addedMirrors).Arg(HScroll3->Value());
}

void Prosegisisferas::HScroll1_Change() {
    geometry::TheScene().initialAngle = HScroll1->Value();
    ShowInitialAngle();
    Rebuild();
}

void Prosegisisferas::HScroll2_Change() {
    // Unlike at Load, no blank before the equals sign.
    ShowMirrorAngle(tr("Initial Angle of the mirrors= "));
    Rebuild();
}

void Prosegisisferas::HScroll3_Change() {
    ShowMaximumMirrors();
    Rebuild();
}

void Prosegisisferas::Option1_Click() { Rebuild(); }
void Prosegisisferas::Option2_Click() { Rebuild(); }
void Prosegisisferas::Check1_Click() { Rebuild(); }
void Prosegisisferas::zeropoint_Click(int) { Rebuild(); }

void Prosegisisferas::Command1_Click() {
    navigation::Go(navigation::Transition::CompositeIntroduction);
}

void Prosegisisferas::Command2_Click() { End(); }

void Prosegisisferas::Command3_Click() { ShowExplanations(); }

std::vector<Point2> Prosegisisferas::draggableEnds() const {
    const geometry::FirstMirrorEnds ends = geometry::EndsOfFirstMirror(chain_);
    return {{ends.atInitialAngle.x, ends.atInitialAngle.y},
            {ends.atSumOfAngles.x, ends.atSumOfAngles.y}};
}

// Through the scroll bars, so that their Change handlers rebuild as for a move of the bar, once
// for each new value, and an angle at which E runs off still lowers the INITIAL ANGLE.
void Prosegisisferas::firstMirrorEnd_Drag(int end, Point2 at) {
    if (end == EndAtInitialAngle)
        HScroll1->SetValue(
            geometry::InitialAngleFor(at, {HScroll1->Min(), HScroll1->Max()}, HScroll1->Value()));
    else
        HScroll2->SetValue(geometry::MirrorAngleFor(
            at, HScroll1->Value(), {HScroll2->Min(), HScroll2->Max()}, HScroll2->Value()));
}

Prosegisisferas& prosegisisferas() {
    static LazyScreen<Prosegisisferas> screen;
    return screen();
}

const geometry::CompositeMirror& TheCompositeMirror() { return prosegisisferas().Chain(); }
