// What a generation run made last from one of the agency's files (a page
// layout, the XML schema), kept for the next run of the process: reading
// them costs more than writing many documents. It is handed out again only
// for the same key: the same file with the same bytes (a file rewritten
// within the same second and at the same size is read again), and whatever
// else the value was made for.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <mutex>
#include <optional>
#include <utility>

namespace vex::presentacion {

// A file as it was read: its canonical path and its bytes, compared as they
// are (a digest of them costs as much as checking a document).
struct FicheroLeido {
    QString ruta;
    QByteArray contenido;
    bool operator==(const FicheroLeido&) const = default;
};

inline FicheroLeido LeerFichero(const QString& ruta, QByteArray contenido) {
    return {QFileInfo(ruta).canonicalFilePath(), std::move(contenido)};
}

// The value kept for one key; runs on several threads share it.
template <class Clave, class Valor>
class UltimoLeido {
public:
    std::optional<Valor> buscar(const Clave& clave) {
        const std::lock_guard<std::mutex> cierre(cierre_);
        if (clave_ && *clave_ == clave) return valor_;
        return std::nullopt;
    }
    void guardar(Clave clave, Valor valor) {
        const std::lock_guard<std::mutex> cierre(cierre_);
        clave_ = std::move(clave);
        valor_ = std::move(valor);
    }

private:
    std::mutex cierre_;
    std::optional<Clave> clave_;
    Valor valor_{};
};

}  // namespace vex::presentacion
