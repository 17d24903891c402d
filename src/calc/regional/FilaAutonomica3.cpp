/*
 * Reads the two holder columns as an ordered pair of characters, a blank one becoming a dot, and
 * tells whether one spouse alone holds the row.
 */
#include "calc/regional/FilaAutonomica3.h"

namespace vex::calc::autonomicas {

namespace {

QString primera(const QString& valor) {
    const QString l = valor.left(1);
    return l.trimmed().isEmpty() ? QStringLiteral(".") : l;
}

}  // namespace

QString FilaAutonomica3::parPerceptores() const {
    return primera(texto(QStringLiteral("Perceptor1"))) + primera(texto(QStringLiteral("Perceptor2")));
}

// The order matters: "D." passes, but ".D" and "DD" do not.
bool FilaAutonomica3::deUnTitular() const {
    const QString par = parPerceptores();
    return par == QLatin1String("D.") || par == QLatin1String("C.");
}

}  // namespace vex::calc::autonomicas
