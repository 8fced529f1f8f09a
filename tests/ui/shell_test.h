#pragma once

#include "driver/sight.h"
#include "support/game_test.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_controller.h"

#include <gmock/gmock.h>

class ShellTest : public GameTest {
protected:
    // Longer than a view takes to come or go, and than a reward takes to land.
    static constexpr double Animation = 0.3, Flight = 1.5;

    static haulton::UIController& shell() { return *haulton::UIController::Instance; }
    static haulton::PopupUIController& popups() { return *haulton::PopupUIController::Instance; }
    static driver::Sight sight() { return driver::Sight::take(); }

    // The index-th of that name, from 0.
    void tap(const std::string& button, int index = 0) {
        wait(Animation);
        hand.tap(button, index);
        wait(Animation);
    }

    // Of the topmost text of that name.
    static std::string textOf(std::string_view name) {
        std::string found = "<absent>";
        for (const auto& text : sight().texts)
            if (text.name == name) found = text.text;
        return found;
    }

    static std::vector<std::string> textsOf(std::string_view name) {
        std::vector<std::string> found;
        for (const auto& text : sight().texts)
            if (text.name == name) found.push_back(text.text);
        return found;
    }

    engine::Object listener;
};
