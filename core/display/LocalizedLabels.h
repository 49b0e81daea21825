#pragma once

// Lets the interface's labels that carry a text number show the localised texts of the current language.
class LocalizedLabels {
public:
    static void Install();
};
