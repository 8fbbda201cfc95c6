#pragma once

struct CliRequest;
struct CliEnvironment;

// kit check DIR: needs no router. Exit 0 when nothing is missing, 1 otherwise.
int runKitCheck(const CliRequest& request, CliEnvironment& environment);
