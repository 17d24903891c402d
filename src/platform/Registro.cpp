#include "platform/Registro.h"

#include "platform/Ini.h"

namespace vex {

namespace {

QString seccion(RaizRegistro raiz, const QString& clave) {
    static const char* const raices[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
    QString ruta = clave;
    ruta.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (ruta.endsWith(QLatin1Char('\\'))) ruta.chop(1);
    return QStringLiteral("Registro\\") + QLatin1String(raices[static_cast<int>(raiz)]) + QLatin1Char('\\') + ruta;
}

// The unnamed value of a key is written "@", as the registry export files do.
QString nombreValor(const QString& nombre) { return nombre.isEmpty() ? QStringLiteral("@") : nombre; }

}  // namespace

void CrearClaveRegistro(RaizRegistro raiz, const QString& clave) {
    const QString s = seccion(raiz, clave);
    if (LeerClavesSeccion(s).empty()) GrabarIni(s, QStringLiteral("@"), QString());
}

qint32 GrabarValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre,
                           const QVariant& valor, int tipo) {
    QString texto;
    if (tipo == TipoRegistroTexto)
        texto = QStringLiteral("sz:") + valor.toString();
    else if (tipo == TipoRegistroNumero)
        texto = QStringLiteral("dword:%1").arg(static_cast<quint32>(valor.toLongLong()), 8, 16, QLatin1Char('0'));
    else
        return RegistroCorrecto;
    return GrabarIni(seccion(raiz, clave), nombreValor(nombre), texto) ? RegistroCorrecto : RegistroSinAcceso;
}

qint32 GrabarValorRegistroUsuario(const QString& clave, const QString& nombre, const QVariant& valor, int tipo) {
    return GrabarValorRegistro(RaizRegistro::UsuarioActual, clave, nombre, valor, tipo);
}

qint32 ConsultarValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre, QVariant* valor) {
    const QString s = seccion(raiz, clave);
    const QString marca = QStringLiteral("\x01");
    const QString crudo = LeerValorIni(s, nombreValor(nombre), marca);
    if (crudo == marca) return RegistroNoEncontrado;
    if (crudo.startsWith(QLatin1String("sz:"))) {
        *valor = crudo.mid(3);
        return RegistroCorrecto;
    }
    if (crudo.startsWith(QLatin1String("dword:"))) {
        bool ok = false;
        const quint32 n = crudo.mid(6).toUInt(&ok, 16);
        if (!ok) return -1;
        *valor = static_cast<qint32>(n);
        return RegistroCorrecto;
    }
    return -1;
}

QString LeerValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre) {
    QVariant v;
    if (ConsultarValorRegistro(raiz, clave, nombre, &v) != RegistroCorrecto) return {};
    return v.toString();
}

}  // namespace vex
