#pragma once

#include "composite/prosegisisferas.h"
#include "forms/message_box.h"
#include "tests/support/recording.h"
#include "tests/support/widgets.h"

#include <QStringList>
#include <gtest/gtest.h>

// The composite mirror screen back at its designed values, with its drawing recorded and its
// messages collected instead of shown.
class CompositeScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::SetMessageBoxHandler(
            [this](const forms::Text& m) { messages.push_back(forms::ToQt(m)); });
        Prosegisisferas& s = screen();
        s.HScroll2->SetValue(10);
        s.HScroll1->SetValue(73);
        s.HScroll3->SetValue(1);
        s.Option2->Click();
        s.Check1->SetValue(0);
        for (forms::CheckBox* box : s.zeropoint)
            box->SetValue(0);
        messages.clear();
        drawn.clear();
    }
    void TearDown() override { forms::SetMessageBoxHandler({}); }

    static Prosegisisferas& screen() { return prosegisisferas(); }

    Recording recording{{&screen()}};
    forms::DrawRecording& drawn = recording.ops;
    QStringList messages;
};
