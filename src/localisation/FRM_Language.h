#pragma once

class QWidget;

namespace platform {
struct Services;
}

// Shows the language dialog modally. When it returns, Module_Language::CurrentLanguage holds
// the choice and the setting "language" has been stored.
void ShowLanguageDialog(const platform::Services& services, QWidget* parent = nullptr);
