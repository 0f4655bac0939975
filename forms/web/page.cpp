/*
 * Carries calls from the C++ forms over to the page's VerantesPage object in JavaScript. A call
 * passes through two layers: a function in forms::web breaks its types down into numbers, flags
 * and raw addresses, and a stub made with EM_JS turns the addresses into strings or arrays and
 * calls the page. Panels, controls and pictures are known on both sides by whole numbers and not
 * by pointers, and the counter behind NewId is the only state kept here. Answers come back as a
 * single number, as two numbers packed into one, or through memory that the caller lends for the
 * call. The parameter order of a stub must match both its wrapper and the page's method, since
 * neutral ints and doubles would hide a swap.
 */
#include "forms/web/page.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, jsCreatePanel, (int form, const char* caption, int frame, int picture,
                            const char* closeName), {
    VerantesPage.createPanel(form, UTF8ToString(caption), frame, picture,
                             UTF8ToString(closeName));
});
EM_JS(void, jsPlacePanel, (int form, double left, double top, int width, int height), {
    VerantesPage.placePanel(form, left, top, width, height);
});
EM_JS(void, jsShowPanel, (int form, bool shown, bool raise), {
    VerantesPage.showPanel(form, shown, raise);
});
EM_JS(void, jsRemovePanel, (int form), { VerantesPage.removePanel(form); });
EM_JS(void, jsSetPanelCursor, (int form, int cursor), { VerantesPage.setCursor(form, cursor); });
// The address goes to the page as it stands, so the page has to read the doubles out of the
// program's memory during the call; the caller's vector is gone soon after.
EM_JS(void, jsDrawLineControls, (int form, int count, const double* data), {
    VerantesPage.drawLineControls(form, count, data);
});
EM_JS(void, jsAskForDrawing, (int form), { VerantesPage.askForDrawing(form); });
EM_JS(void, jsDescribePicture, (int form, const char* description), {
    VerantesPage.describePicture(form, UTF8ToString(description));
});
EM_JS(void, jsAnnounce, (const char* text), { VerantesPage.announce(UTF8ToString(text)); });
EM_JS(void, jsBlockInput, (bool blocked), { VerantesPage.blockInput(blocked); });

EM_JS(void, jsCreateControl, (int form, int control, int kind, const char* caption, double left,
                              double top, double width, double height), {
    VerantesPage.createControl(form, control, kind, UTF8ToString(caption), left, top, width,
                               height);
});
EM_JS(void, jsPlaceControl, (int control, double left, double top, double width, double height), {
    VerantesPage.placeControl(control, left, top, width, height);
});
EM_JS(void, jsShowControl, (int control, bool shown), {
    VerantesPage.showControl(control, shown);
});
EM_JS(void, jsSetControlValue, (int control, int value), { VerantesPage.setValue(control, value); });
EM_JS(void, jsSetScrollRange, (int control, int min, int max, int large, int value), {
    VerantesPage.setScrollRange(control, min, max, large, value);
});
EM_JS(void, jsSetControlCaption, (int control, const char* caption), {
    VerantesPage.setCaption(control, UTF8ToString(caption));
});
EM_JS(void, jsSetValueText, (int control, const char* text), {
    VerantesPage.setValueText(control, UTF8ToString(text));
});
EM_JS(void, jsSetAccessibleName, (int control, const char* name), {
    VerantesPage.setAccessibleName(control, UTF8ToString(name));
});
EM_JS(void, jsTieLabel, (int label, int control, int tie), {
    VerantesPage.tieLabel(label, control, tie);
});
EM_JS(void, jsMakeHeading, (int label), { VerantesPage.makeHeading(label); });
// The address counts bytes while HEAP32 counts 4-byte ints, hence the shift by 2: address 4096
// with 3 controls gives the elements 1024 up to, but not including, 1027. Array.from makes a copy,
// because subarray is only a view on memory that the caller may free or reuse after the call.
EM_JS(void, jsGroupControls, (int form, const char* name, const int* controls, int count), {
    VerantesPage.groupControls(form, UTF8ToString(name),
                               Array.from(HEAP32.subarray(controls >> 2, (controls >> 2) + count)));
});
EM_JS(void, jsFocusPanel, (int form), { VerantesPage.focusPanel(form); });
EM_JS(void, jsSetControlStyle, (int control, const char* family, double points, bool bold,
                                bool italic, int color, int background, int align), {
    VerantesPage.setStyle(control, UTF8ToString(family), points, bold, italic, color, background,
                          align);
});
// A stub can return only one number, so the width goes into the upper 16 bits and the height into
// the lower: 120 by 17 becomes 120 * 65536 + 17 = 7864337. Both must be whole numbers, as half a
// pixel of width would spill 32768 into the height. The height must stay below 65536 and the width
// below 32768 for the result to fit a signed int.
EM_JS(int, jsFitOneLine, (int control), {
    const [width, height] = VerantesPage.fitOneLine(control);
    return width * 65536 + height;
});
EM_JS(void, jsLowerControl, (int control), { VerantesPage.lowerControl(control); });
EM_JS(void, jsRemoveControl, (int control), { VerantesPage.removeControl(control); });

EM_JS(void, jsCreatePicture, (int picture), { VerantesPage.createPicture(picture); });
EM_JS(void, jsFitPicture, (int picture, int width, int height, double ratio, int background), {
    VerantesPage.fitPicture(picture, width, height, ratio, background);
});
EM_JS(void, jsClearPicture, (int picture, int color), { VerantesPage.clearPicture(picture, color); });
EM_JS(void, jsDrawLines, (int picture, const double* data, int count, int color, int width,
                          int style, bool projector, bool plain), {
    VerantesPage.drawLines(picture, data, count, color, width, style, projector, plain);
});
EM_JS(void, jsDrawCircle, (int picture, double x, double y, double radius, int color, int width,
                           int style, bool projector, int fill), {
    VerantesPage.drawCircle(picture, x, y, radius, color, width, style, projector, fill);
});
EM_JS(void, jsDrawArc, (int picture, double x, double y, double radius, double start, double span,
                        bool toStart, bool toEnd, double end, int color, int width, int style,
                        bool projector), {
    VerantesPage.drawArc(picture, x, y, radius, start, span, toStart, toEnd, end, color, width,
                         style, projector);
});
EM_JS(void, jsDrawDot, (int picture, double x, double y, int color, int width, bool plain), {
    VerantesPage.drawDot(picture, x, y, color, width, plain);
});
EM_JS(void, jsPutPlainPixels, (int picture, const void* data, int across, int down, int left,
                               int top, int width, int height), {
    VerantesPage.putPlainPixels(picture, data, across, down, left, top, width, height);
});
EM_JS(void, jsReadPicture, (int picture, void* data, int across, int left, int top, int width,
                            int height), {
    VerantesPage.readPicture(picture, data, across, left, top, width, height);
});
EM_JS(void, jsDrawSpot, (int picture, double x, double y, int color, double across), {
    VerantesPage.drawSpot(picture, x, y, color, across);
});
EM_JS(void, jsDrawText, (int picture, double x, double y, const char* text, const char* family,
                         double points, bool bold, bool italic, int color), {
    VerantesPage.drawText(picture, x, y, UTF8ToString(text), UTF8ToString(family), points, bold,
                          italic, color);
});
// The two results are written straight into the caller's memory. HEAPF64 counts 8-byte doubles, so
// the byte address is shifted by 3; box must be aligned for doubles and have room for two. The
// second one is the full height, ascent and descent together.
EM_JS(void, jsMeasureText, (const char* family, double points, bool bold, bool italic,
                            const char* text, double* box), {
    const [width, ascent, descent] = VerantesPage.fontBox(UTF8ToString(family), points, bold,
                                                          italic, UTF8ToString(text));
    HEAPF64[box >> 3] = width;
    HEAPF64[(box >> 3) + 1] = ascent + descent;
});
EM_JS(int, jsSavePicture, (int picture), { return VerantesPage.savePicture(picture); });
EM_JS(void, jsRestorePicture, (int picture, int saved), {
    VerantesPage.restorePicture(picture, saved);
});
EM_JS(void, jsForgetSaved, (int saved), { VerantesPage.forgetSaved(saved); });

// Width and height need a stub each because a stub returns one number; each picks its element from
// the pair that stageSize gives.
EM_JS(double, jsViewportWidth, (), { return VerantesPage.stageSize()[0]; });
EM_JS(double, jsViewportHeight, (), { return VerantesPage.stageSize()[1]; });
// A ratio that is undefined or 0 becomes 1, so sizes multiplied by it don't collapse to nothing.
EM_JS(double, jsDevicePixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, jsEndProgram, (const char* notice), {
    VerantesPage.endProgram(UTF8ToString(notice));
});
EM_JS(void, jsShowMessage, (int message, const char* text, const char* ok), {
    VerantesPage.showMessage(message, UTF8ToString(text), UTF8ToString(ok));
});
// Splitting at line breaks restores the lists joined in OpenPictureMenu, so the piece at index i
// belongs to bit i of enabled and checked. A line break inside a text would shift all the entries
// after it.
EM_JS(void, jsOpenPictureMenu, (int form, double x, double y, const char* texts,
                                const char* keys, int enabled, int checked), {
    VerantesPage.openPictureMenu(form, x, y, UTF8ToString(texts).split('\n'),
                                 UTF8ToString(keys).split('\n'), enabled, checked);
});
EM_JS(void, jsOutputPicture, (int form, int picture, int output, const char* title,
                              const char* caption), {
    VerantesPage.outputPicture(form, picture, output, UTF8ToString(title), UTF8ToString(caption));
});
EM_JS(void, jsSetTimer, (int timer, double milliseconds), {
    VerantesPage.setTimer(timer, milliseconds);
});
// clang-format on

} // namespace

namespace forms::web {

// Numbers start at 1 and are not given out again when a panel goes. A late call from the page with
// an old number therefore finds no form in FormWithId, instead of reaching a newer one.
int NewId() {
    static int last = 0;
    return ++last;
}

void CreatePanel(int form, const std::string& caption, int frame, int picture,
                 const std::string& closeName) {
    // The pointers need to hold only for the length of the call: the stub runs to its end before
    // returning, and UTF8ToString copies the text into a JavaScript string. It stops at the first
    // zero byte, so a text with one inside arrives cut short. The same goes for the other texts
    // passed with c_str().
    jsCreatePanel(form, caption.c_str(), frame, picture, closeName.c_str());
}

void PlacePanel(int form, double left, double top, PixelSize client) {
    jsPlacePanel(form, left, top, client.width, client.height);
}

void ShowPanel(int form, bool shown, bool raise) { jsShowPanel(form, shown, raise); }
// The answer comes back later as verantes_finish_drawing, which runs PageView::FinishDrawing.
// PageView asks once and then holds back until that call clears its flag, so many marks in one
// event cost one request.
void AskForDrawing(int form) { jsAskForDrawing(form); }
void DescribePicture(int form, const std::string& description) {
    jsDescribePicture(form, description.c_str());
}
void Announce(const std::string& text) { jsAnnounce(text.c_str()); }
void RemovePanel(int form) { jsRemovePanel(form); }
void SetPanelCursor(int form, int cursor) { jsSetPanelCursor(form, cursor); }

// Each line takes six numbers in the order PageView::FinishDrawing lays them down: both ends, the
// packed colour and the width. The count passed is of lines, not numbers, so 12 doubles give 2; an
// empty span gives 0.
void DrawLineControls(int form, std::span<const double> lines) {
    jsDrawLineControls(form, static_cast<int>(lines.size() / 6), lines.data());
}

// This tells only the page. The entry points for pointer, close, key and menu ask InputBlocked
// themselves, and a running animation gets its keys before that check.
void BlockInput(bool blocked) { jsBlockInput(blocked); }

// The kind crosses as a bare number, as do LabelTie, PictureOutput and the frame and cursor of a
// panel. Reordering such an enum changes what the page understands, without an error from the
// compiler.
void CreateControl(int form, int control, ElementKind kind, const std::string& caption,
                   const PixelBox& place) {
    jsCreateControl(form, control, static_cast<int>(kind), caption.c_str(), place.left, place.top,
                    place.width, place.height);
}

void PlaceControl(int control, const PixelBox& place) {
    jsPlaceControl(control, place.left, place.top, place.width, place.height);
}

void ShowControl(int control, bool shown) { jsShowControl(control, shown); }
void SetControlValue(int control, int value) { jsSetControlValue(control, value); }

// Five ints in a row: a swapped pair would compile, so keep the order the same here, in the stub
// and on the page.
void SetScrollRange(int control, int min, int max, int largeChange, int value) {
    jsSetScrollRange(control, min, max, largeChange, value);
}

void SetControlCaption(int control, const std::string& caption) {
    jsSetControlCaption(control, caption.c_str());
}

void SetAccessibleName(int control, const std::string& name) {
    jsSetAccessibleName(control, name.c_str());
}
void SetValueText(int control, const std::string& text) { jsSetValueText(control, text.c_str()); }

void TieLabel(int label, int control, LabelTie tie) {
    jsTieLabel(label, control, static_cast<int>(tie));
}
void MakeHeading(int label) { jsMakeHeading(label); }
void GroupControls(int form, const std::string& name, std::span<const int> controls) {
    jsGroupControls(form, name.c_str(), controls.data(), static_cast<int>(controls.size()));
}
void FocusPanel(int form) { jsFocusPanel(form); }

// Both colours are ints already and pass through unchanged, unlike the Color arguments of the
// picture functions, which go through Packed here.
void SetControlStyle(int control, const Font& font, int color, int background, int align) {
    jsSetControlStyle(control, font.family.c_str(), font.pointSize, font.bold, font.italic, color,
                      background, align);
}

PixelSize FitOneLine(int control) {
    const int packed = jsFitOneLine(control);
    // Undoes the packing in jsFitOneLine: 7864337 / 65536 is 120 and the remainder is 17. This
    // holds only for values that are not negative, as the remainder would otherwise be negative
    // too.
    return {packed / 65536, packed % 65536};
}

void LowerControl(int control) { jsLowerControl(control); }
void RemoveControl(int control) { jsRemoveControl(control); }

void CreatePicture(int picture) { jsCreatePicture(picture); }

void FitPicture(int picture, PixelSize client, double pixelRatio, Color background) {
    jsFitPicture(picture, client.width, client.height, pixelRatio, Packed(background));
}

void ClearPicture(int picture, Color background) { jsClearPicture(picture, Packed(background)); }

void DrawLines(int picture, std::span<const Segment> lines, const LinePen& pen, Drawn drawn) {
    // The segments are handed over as one flat run of doubles starting at the first from.x, four
    // to a segment. Padding or a further member in Segment would shift every later coordinate, and
    // this stops the build instead.
    static_assert(sizeof(Segment) == 4 * sizeof(double));
    jsDrawLines(picture, &lines.data()->from.x, static_cast<int>(lines.size()), Packed(pen.color),
                pen.width, pen.style, pen.projector, drawn == Drawn::InPlainPixels);
}

// The pen's colour is packed here, but fill is passed on as the caller gave it.
void DrawCircle(int picture, Point2 centre, double radius, const LinePen& pen, int fill) {
    jsDrawCircle(picture, centre.x, centre.y, radius, Packed(pen.color), pen.width, pen.style,
                 pen.projector, fill);
}

void DrawArc(int picture, const PixelArc& arc, const LinePen& pen) {
    // The end angle follows the two flags rather than the span. Doubles and bools convert into
    // each other silently, so a wrong order here would compile and draw another arc.
    jsDrawArc(picture, arc.centre.x, arc.centre.y, arc.radius, arc.start, arc.span,
              arc.radiusToStart, arc.radiusToEnd, arc.end, Packed(pen.color), pen.width, pen.style,
              pen.projector);
}

void DrawDot(int picture, Point2 at, Color color, int width, Drawn drawn) {
    jsDrawDot(picture, at.x, at.y, Packed(color), width, drawn == Drawn::InPlainPixels);
}

// The width and height of the whole buffer go along with the box, which has its own place and size
// in device pixels.
void PutPlainPixels(int picture, PlainPixels& pixels, const DeviceBox& box) {
    jsPutPlainPixels(picture, pixels.Data(), pixels.Width(), pixels.Height(), box.left, box.top,
                     box.Width(), box.Height());
}

// The page gets a writable address here, and the buffer's width as the length of a row, which can
// differ from the width of the box. The buffer must already be large enough, as nothing here
// resizes it.
void ReadPicture(int picture, PlainPixels& pixels, const DeviceBox& box) {
    jsReadPicture(picture, pixels.Data(), pixels.Width(), box.left, box.top, box.Width(),
                  box.Height());
}

void DrawSpot(int picture, Point2 at, Color color, double across) {
    jsDrawSpot(picture, at.x, at.y, Packed(color), across);
}

void DrawText(int picture, Point2 topLeft, const std::string& text, const Font& font, Color color) {
    jsDrawText(picture, topLeft.x, topLeft.y, text.c_str(), font.family.c_str(), font.pointSize,
               font.bold, font.italic, Packed(color));
}

TextSize MeasureText(const Font& font, const std::string& text) {
    // The stub fills both places before it returns, so this local array is enough.
    double box[2] = {0, 0};
    jsMeasureText(font.family.c_str(), font.pointSize, font.bold, font.italic, text.c_str(), box);
    return {box[0], box[1]};
}

// The number returned is the page's handle for what it saved. RestorePicture takes it together
// with a picture, ForgetSaved takes it alone, and nothing here forgets it unasked.
int SavePicture(int picture) { return jsSavePicture(picture); }
void RestorePicture(int picture, int saved) { jsRestorePicture(picture, saved); }
void ForgetSaved(int saved) { jsForgetSaved(saved); }

// Gives 0xRRGGBB: red 255, green 128, blue 0 becomes 16711680 + 32768 = 16744448. Each part must
// lie within 0 to 255 or it runs into its neighbour. The result has at most 24 bits, so it also
// survives exactly among the doubles for DrawLineControls.
int Packed(Color color) { return color.red << 16 | color.green << 8 | color.blue; }

// Width and height are asked of the page at each call, so a resized stage shows at once; the third
// value is fixed.
DisplayInfo Viewport() { return {jsViewportWidth(), jsViewportHeight(), 96}; }
double DevicePixelRatio() { return jsDevicePixelRatio(); }

void EndProgram(const std::string& notice) { jsEndProgram(notice.c_str()); }

void ShowMessage(int message, const std::string& text, const std::string& ok) {
    jsShowMessage(message, text.c_str(), ok.c_str());
}

// The entries' texts and keys travel as lines, their states as bits.
void OpenPictureMenu(int form, Point2 place, const std::vector<MenuEntry>& entries) {
    std::string texts, keys;
    int enabled = 0, checked = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The break goes before each entry but the first, so there is no empty piece at the end
        // when the page splits the lists.
        const char* between = i == 0 ? "" : "\n";
        texts += between + entries[i].text.Utf8();
        keys += between + entries[i].key;
        // Entry i owns bit i: with the first and third of three entries enabled, enabled is 1 + 4
        // = 5. An int has room for the states of no more than 32 entries.
        enabled |= int(entries[i].enabled) << i;
        checked |= int(entries[i].checked) << i;
    }
    jsOpenPictureMenu(form, place.x, place.y, texts.c_str(), keys.c_str(), enabled, checked);
}

void OutputPicture(int form, int picture, PictureOutput output, const std::string& title,
                   const std::string& caption) {
    jsOutputPicture(form, picture, static_cast<int>(output), title.c_str(), caption.c_str());
}
// The wait is a double, which JavaScript receives as an ordinary number.
void SetTimer(int timer, double milliseconds) { jsSetTimer(timer, milliseconds); }

} // namespace forms::web
