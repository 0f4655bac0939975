#pragma once

#include "app/forms/form.h"

class QPushButton;

// The introduction: names the two reflection problems and opens either of them.
class Eisagogiki : public forms::Form {
    Q_OBJECT

  public:
    Eisagogiki();
    void Load() override;

    QPushButton* katoptra;
    QPushButton* Command1;
    QPushButton* Command2;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void katoptra_Click();
    void Command1_Click();
    void Command2_Click();
};

Eisagogiki& eisagogiki();
