/*
 * Looks up message texts and converts them from 8-bit text for the host's report.
 */
#include "frame/Report.hpp"

#include "ACAPI.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"

void ReportText(const char* text) { ACAPI_WriteReport(GS::UniString(text, CC_Default), true); }

void ReportMessage(Int16 entry) { ReportText(GetResString(ResId::kMessages, entry)); }
