#pragma once

class DiagnosticTestList;

// Shows a drawn test list to screen readers as a list: one item per line, named by its text,
// with its state picture as text ("passed", "failed", "testing", "not tested").
void exposeTestRows(DiagnosticTestList* list);
// Tells readers that line `index` changed its state.
void announceTestRow(DiagnosticTestList* list, int index);
