// Seeded random decomposition files for property tests.
#pragma once

#include <cstdint>
#include <string>

// A small input: up to max_rows sub-schemas of up to row_size names over up
// to max_attrs attributes, and up to max_deps dependencies with one to
// max_left left-hand names. The same seed gives the same text.
std::string random_input(uint32_t seed, int max_rows, int max_attrs, int row_size,
                         int max_deps, int max_left = 3);

// A decomposition over exactly attrs attributes (A, B, ...), each in at
// least one of rows sub-schemas of one to row_size names, with up to
// max_deps dependencies of one to max_left left-hand names. Every file it
// makes is read without error; the same seed gives the same text.
std::string random_decomposition(uint32_t seed, int attrs, int rows, int row_size,
                                 int max_deps, int max_left);

// A chain of rows sub-schemas K_i,K_i+1, each with some of payload
// attributes P0, P1, ..., and the dependencies K_i->K_i+1 from the end of the
// chain backwards, so that the chase takes about rows passes, with deps
// dependencies of two to max_left left-hand names mixed in: many rows move,
// pass after pass, in the columns of left sides of several names.
std::string chain_input(uint32_t seed, int rows, int payload, int deps, int max_left);

// A random_decomposition with up to max_mvds multivalued dependencies
// X->>Y after its functional ones, both sides of one to max_left names.
std::string random_mvd_input(uint32_t seed, int attrs, int rows, int max_fds,
                             int max_mvds, int max_left);

// text with the left side of some of its dependency lines (about one in
// three, chosen by seed) taken away, so that they read "->A": a right-hand
// side with one value in every row.
std::string empty_left_sides(const std::string& text, uint32_t seed);
