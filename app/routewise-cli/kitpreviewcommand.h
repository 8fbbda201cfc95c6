#pragma once

struct CliRequest;
struct CliEnvironment;

// kit preview KIT OUT [--dark]: needs no router. Exit 0 when every picture and the contact
// sheet were written, 1 otherwise.
int runKitPreview(const CliRequest& request, CliEnvironment& environment);
