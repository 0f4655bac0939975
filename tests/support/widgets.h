#pragma once

#include "forms/form.h"
#include "forms/qt/form_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// The toolkit's widgets that show the forms layer's forms and controls, for the tests that drive
// them as a user does and look at them as the toolkit shows them.
inline forms::FormWindow* WidgetOf(const forms::Form& form) { return &forms::qt::WidgetOf(form); }
inline forms::FormWindow* WidgetOf(const forms::Form* form) { return WidgetOf(*form); }

template <class Widget> Widget* WidgetAs(const forms::Control* control) {
    return &dynamic_cast<Widget&>(forms::qt::WidgetOf(*control));
}
inline QWidget* WidgetOf(const forms::Control* control) { return WidgetAs<QWidget>(control); }
inline QScrollBar* WidgetOf(const forms::ScrollBar* bar) { return WidgetAs<QScrollBar>(bar); }
inline QCheckBox* WidgetOf(const forms::CheckBox* box) { return WidgetAs<QCheckBox>(box); }
inline QPushButton* WidgetOf(const forms::CommandButton* button) {
    return WidgetAs<QPushButton>(button);
}
inline QRadioButton* WidgetOf(const forms::OptionButton* button) {
    return WidgetAs<QRadioButton>(button);
}
inline QLabel* WidgetOf(const forms::Label* label) { return WidgetAs<QLabel>(label); }
inline QPlainTextEdit* WidgetOf(const forms::TextBox* box) { return WidgetAs<QPlainTextEdit>(box); }
