#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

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
    // Registers the compiled-in themes under the names stored in them; runs
    // once, on first need, and reads only each file's first line.
    void registerThemes() const;

    QString active_;
    mutable bool registered_ = false;
    // (name, resource path), in file order.
    mutable std::vector<std::pair<QString, QString>> themes_;
};

}  // namespace platform
