#pragma once

class QWidget;

// Paints the look of the frameless dialogs: a soft shadow and, over it, a
// white card that leaves the shadow showing to the right and below.
void paintShadowedCard(QWidget* widget, int radius);
// The same with a thin border round the card.
void paintBorderedCard(QWidget* widget, int radius);
