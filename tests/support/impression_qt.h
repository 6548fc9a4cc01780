#pragma once
// Lets GoogleTest print Qt values readably in failure messages; included in every test file.
#include <QRect>
#include <QStringList>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << (l.isEmpty() ? "{}" : "{ \"" + l.join("\", \"").toStdString() + "\" }");
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QVariant& v, std::ostream* os) {
    if (v.isNull()) *os << "Null";
    else *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}
