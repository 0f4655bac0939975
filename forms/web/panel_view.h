#pragma once

namespace forms {
class Form;
class FormWindow;
} // namespace forms

namespace forms::web {

// The number by which the page knows a form's panel, and the form of a panel the page names, if
// it is still there.
int PanelId(const FormWindow& window);
Form* FormWithId(int id);

} // namespace forms::web
