#pragma once

#include "forms/back_end.h"
#include "forms/canvas_pixels.h"
#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/pixels.h"
#include "forms/plain_pixels.h"
#include "forms/text.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// The page's side of the browser's back end (web/page.js), as the back end's C++ calls it. Forms,
// controls, pictures, message boxes and timers are known to the page by numbers the back end
// gives them; what the user does comes back through the verantes_* exports.
namespace forms::web {

int NewId();

// Forms: panels on the stage with a client area holding the picture, the line controls above
// it and the controls. The frame is that of forms::Frame.
// The close button is named in the user's language.
void CreatePanel(int form, const std::string& caption, int frame, int picture,
                 const std::string& closeName);
void PlacePanel(int form, double left, double top, PixelSize client);
void ShowPanel(int form, bool shown, bool raise);
void RemovePanel(int form);
void SetPanelCursor(int form, int cursor);
// Each line as x1, y1, x2, y2, colour, width.
void DrawLineControls(int form, std::span<const double> lines);
// Once the event being handled is over, the page asks for the form's line controls and
// description through verantes_finish_drawing, once however often it was asked.
void AskForDrawing(int form);
// What the form's picture shows, in words, for screen readers.
void DescribePicture(int form, const std::string& description);
// Said once by screen readers, through the page's live region; shown nowhere.
void Announce(const std::string& text);
void BlockInput(bool blocked);

enum class ElementKind {
    HorizontalBar,
    VerticalBar,
    CheckBox,
    Button,
    Option,
    Label,
    TextBox,
    Shape
};
void CreateControl(int form, int control, ElementKind kind, const std::string& caption,
                   const PixelBox& place);
void PlaceControl(int control, const PixelBox& place);
void ShowControl(int control, bool shown);
void SetControlValue(int control, int value);
void SetScrollRange(int control, int min, int max, int largeChange, int value);
void SetControlCaption(int control, const std::string& caption);
void SetAccessibleName(int control, const std::string& name);
void SetValueText(int control, const std::string& text);
// A label names a control (aria-labelledby) or describes it (aria-describedby).
enum class LabelTie { Names, Describes };
void TieLabel(int label, int control, LabelTie tie);
void MakeHeading(int label);
// The controls, in this order, in one group of the given name.
void GroupControls(int form, const std::string& name, std::span<const int> controls);
// The keyboard goes to the panel's control that had it last, or to its first.
void FocusPanel(int form);
// Colours as 0xRRGGBB; none (-1) keeps the page's own.
void SetControlStyle(int control, const Font& font, int color, int background, int align);
PixelSize FitOneLine(int control);
void LowerControl(int control);
void RemoveControl(int control);

// Pictures.
void CreatePicture(int picture);
void FitPicture(int picture, PixelSize client, double pixelRatio, Color background);
void ClearPicture(int picture, Color background);
// Lines and dots drawn in plain pixels are the back end's own: the page only keeps them as marks
// of the picture, for its vector copies.
enum class Drawn { ByThePage, InPlainPixels };
void DrawLines(int picture, std::span<const Segment> lines, const LinePen& pen, Drawn drawn);
void DrawCircle(int picture, Point2 centre, double radius, const LinePen& pen, int fill);
void DrawArc(int picture, const PixelArc& arc, const LinePen& pen);
void DrawDot(int picture, Point2 at, Color color, int width, Drawn drawn);
// The picture shows the pixels of box, in device pixels, as the program keeps them; or the
// program's copy takes those the picture shows there.
void PutPlainPixels(int picture, PlainPixels& pixels, const DeviceBox& box);
void ReadPicture(int picture, PlainPixels& pixels, const DeviceBox& box);
void DrawSpot(int picture, Point2 at, Color color, double across);
void DrawText(int picture, Point2 topLeft, const std::string& text, const Font& font, Color color);
TextSize MeasureText(const Font& font, const std::string& text);
int SavePicture(int picture);
void RestorePicture(int picture, int saved);
void ForgetSaved(int saved);

// The picture menu of a form's panel, opened at a place in the page. The page hands the entry
// chosen back to verantes_picture_entry.
struct MenuEntry {
    Text text;
    std::string key; // the key that does it without the menu, as the menu shows it
    bool enabled = true;
    bool checked = false;
};
void OpenPictureMenu(int form, Point2 place, const std::vector<MenuEntry>& entries);

// What the page makes of a picture with its line controls and its caption.
enum class PictureOutput { Copy, Png, Svg, Print };
void OutputPicture(int form, int picture, PictureOutput output, const std::string& title,
                   const std::string& caption);

int Packed(Color color);
DisplayInfo Viewport();
double DevicePixelRatio();
// The stage goes, and the page gives the notice.
void EndProgram(const std::string& notice);
void ShowMessage(int message, const std::string& text, const std::string& ok);
void SetTimer(int timer, double milliseconds);
// Runs the call from the page's event loop once the milliseconds have passed.
void After(double milliseconds, std::function<void()> call);

} // namespace forms::web
