#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Named visual themes: the plain system look "Windows" plus the themes
// compiled into the program, each a data file holding its own name and colours.
class ThemeManager {
public:
    static ThemeManager& instance();

    // Every registered name: the system theme first, then the others.
    QStringList names() const;
    // Switches the whole application; the name matches ignoring case.
    // Throws platform::Error("Style '<name>' not found") for an unknown name.
    void setStyle(const QString& name);
    // Like setStyle, but shows the refusal in an error box instead of throwing.
    bool trySetStyle(const QString& name);
    // The registered name of the active theme.
    QString activeName() const;

private:
    ThemeManager();
    QString active_;
};

}  // namespace platform
