// The program's icons, drawn here rather than stored as images: 128 is the
// window icon (a blue book with a gold "V" on its cover), 136 the icon of
// the notification area (the same book with a red bookmark, which still
// reads at 16 pixels). The install step writes them as PNG files too.
#pragma once

#include <QIcon>
#include <QImage>

namespace quorvel {

enum IdIcone { IDI_PROGRAMME = 128, IDI_NOTIFICATION = 136 };

// Icon `id` drawn at `taille` x `taille` pixels (transparent background).
QImage DessineIcone(int id, int taille);

// Icon `id` at 16, 22, 24, 32, 48, 64 and 128 pixels.
QIcon IconeProgramme(int id);

} // namespace quorvel
