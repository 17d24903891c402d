// Internal to the record windows and dialogs: what they share.
#pragma once

// The keys every entry window reads alike (esIntro, sinModificadores).
#include "records/ui/CamposVentana.h"
