#include "platform/thememanager.h"

#include "platform/errors.h"
#include "platform/guard.h"

namespace platform {

ThemeManager& ThemeManager::instance() {
    static ThemeManager manager;
    return manager;
}

ThemeManager::ThemeManager() : active_(QStringLiteral("Windows")) {}

QStringList ThemeManager::names() const { return {QStringLiteral("Windows")}; }

void ThemeManager::setStyle(const QString& name) {
    for (const QString& n : names()) {
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            active_ = n;
            return;
        }
    }
    throw Error(QStringLiteral("Style '%1' not found").arg(name));
}

bool ThemeManager::trySetStyle(const QString& name) {
    bool ok = false;
    guarded([&] {
        setStyle(name);
        ok = true;
    });
    return ok;
}

QString ThemeManager::activeName() const { return active_; }

}  // namespace platform
