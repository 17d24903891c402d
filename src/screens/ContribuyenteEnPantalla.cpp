#include "screens/ContribuyenteEnPantalla.h"

#include "screens/ContribuyentesSesion.h"

namespace vex {

QString ContribuyenteEnPantalla::texto(int indice) const { return sesion_.modelo().texto(indice); }

void ContribuyenteEnPantalla::ponerTexto(int indice, const QString& texto) { sesion_.modelo().ponerTexto(indice, texto); }

bool ContribuyenteEnPantalla::grabar() { return sesion_.regGrabarM(); }

void ContribuyenteEnPantalla::releerTrasCalculo() { sesion_.releerTrasCalculo(); }

}  // namespace vex
