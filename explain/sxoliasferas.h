#pragma once

#include "app/forms/form.h"

class QLabel;
class QPlainTextEdit;

// The explanations of the composite mirror: four headed texts, written by whoever opens it.
class Sxoliasferas : public forms::Form {
    Q_OBJECT

  public:
    Sxoliasferas();

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QLabel* Label2;
    QPlainTextEdit* Text2;
    QLabel* Label4;
    QPlainTextEdit* Text4;
    QLabel* Label3;
    QPlainTextEdit* Text3;
};

Sxoliasferas& sxoliasferas();
