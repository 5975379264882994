// How many threads the software decoder runs for a stream, and so how many
// slices per picture the host is asked for: no more than the CPUs the
// process may use, and more than one only where the decode-loop benchmark
// (bench/video) measured that they pay for their CPU time.
#pragma once

// `usableCpus` as Platform::usableCpuCount() counts them; `videoFormat` one
// VIDEO_FORMAT_* value. At least 1.
int softwareDecoderThreads(int usableCpus, int videoFormat, int width, int height);
