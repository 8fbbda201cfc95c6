#pragma once

class QLayout;

// Orders the widgets that `layout` places among their parent's children as they stand in it,
// the order a screen reader reads them in (a form often makes a widget before the ones it
// stands under). Plain container widgets in it are ordered the same way. The Tab order stays
// as it is; widgets a layout places never overlap, so what shows stays the same.
void readInLayoutOrder(QLayout* layout);
