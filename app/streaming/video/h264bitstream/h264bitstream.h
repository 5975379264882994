#pragma once

// Reads an H.264 sequence parameter set out of an Annex B byte stream into a
// plain record and writes such a record back as an escaped NAL unit. Field
// names are the syntax element names of the H.264 standard. Plain C++ with no
// outside dependency, so the decoder can rewrite the host's SPS cheaply.

#include <cstddef>
#include <cstdint>

static constexpr int H264_NAL_UNIT_TYPE_SPS = 7;
static constexpr int H264_MAX_POC_CYCLE_REF_FRAMES = 256;
static constexpr int H264_MAX_CPB_COUNT = 32;

struct H264NalHeader
{
    int32_t nal_ref_idc;
    int32_t nal_unit_type;
};

struct H264HrdParameters
{
    int32_t cpb_cnt_minus1;
    int32_t bit_rate_scale;
    int32_t cpb_size_scale;
    int32_t bit_rate_value_minus1[H264_MAX_CPB_COUNT];
    int32_t cpb_size_value_minus1[H264_MAX_CPB_COUNT];
    int32_t cbr_flag[H264_MAX_CPB_COUNT];
    int32_t initial_cpb_removal_delay_length_minus1;
    int32_t cpb_removal_delay_length_minus1;
    int32_t dpb_output_delay_length_minus1;
    int32_t time_offset_length;
};

struct H264SeqParameterSet
{
    int32_t profile_idc;
    int32_t constraint_set0_flag;
    int32_t constraint_set1_flag;
    int32_t constraint_set2_flag;
    int32_t constraint_set3_flag;
    int32_t constraint_set4_flag;
    int32_t constraint_set5_flag;
    int32_t reserved_zero_2bits;  // never read or written from here: always two 0 bits
    int32_t level_idc;
    int32_t seq_parameter_set_id;
    int32_t chroma_format_idc;
    int32_t separate_colour_plane_flag;
    int32_t bit_depth_luma_minus8;
    int32_t bit_depth_chroma_minus8;
    int32_t qpprime_y_zero_transform_bypass_flag;
    int32_t seq_scaling_matrix_present_flag;
    int32_t seq_scaling_list_present_flag[12];
    int32_t ScalingList4x4[6][16];
    int32_t UseDefaultScalingMatrix4x4Flag[6];
    int32_t ScalingList8x8[6][64];
    int32_t UseDefaultScalingMatrix8x8Flag[6];
    int32_t log2_max_frame_num_minus4;
    int32_t pic_order_cnt_type;
    int32_t log2_max_pic_order_cnt_lsb_minus4;
    int32_t delta_pic_order_always_zero_flag;
    int32_t offset_for_non_ref_pic;
    int32_t offset_for_top_to_bottom_field;
    int32_t num_ref_frames_in_pic_order_cnt_cycle;
    int32_t offset_for_ref_frame[H264_MAX_POC_CYCLE_REF_FRAMES];
    int32_t num_ref_frames;
    int32_t gaps_in_frame_num_value_allowed_flag;
    int32_t pic_width_in_mbs_minus1;
    int32_t pic_height_in_map_units_minus1;
    int32_t frame_mbs_only_flag;
    int32_t mb_adaptive_frame_field_flag;
    int32_t direct_8x8_inference_flag;
    int32_t frame_cropping_flag;
    int32_t frame_crop_left_offset;
    int32_t frame_crop_right_offset;
    int32_t frame_crop_top_offset;
    int32_t frame_crop_bottom_offset;
    int32_t vui_parameters_present_flag;

    struct
    {
        int32_t aspect_ratio_info_present_flag;
        int32_t aspect_ratio_idc;
        int32_t sar_width;
        int32_t sar_height;
        int32_t overscan_info_present_flag;
        int32_t overscan_appropriate_flag;
        int32_t video_signal_type_present_flag;
        int32_t video_format;
        int32_t video_full_range_flag;
        int32_t colour_description_present_flag;
        int32_t colour_primaries;
        int32_t transfer_characteristics;
        int32_t matrix_coefficients;
        int32_t chroma_loc_info_present_flag;
        int32_t chroma_sample_loc_type_top_field;
        int32_t chroma_sample_loc_type_bottom_field;
        int32_t timing_info_present_flag;
        uint32_t num_units_in_tick;
        uint32_t time_scale;
        int32_t fixed_frame_rate_flag;
        int32_t nal_hrd_parameters_present_flag;
        int32_t vcl_hrd_parameters_present_flag;
        int32_t low_delay_hrd_flag;
        int32_t pic_struct_present_flag;
        int32_t bitstream_restriction_flag;
        int32_t motion_vectors_over_pic_boundaries_flag;
        int32_t max_bytes_per_pic_denom;
        int32_t max_bits_per_mb_denom;
        int32_t log2_max_mv_length_horizontal;
        int32_t log2_max_mv_length_vertical;
        int32_t num_reorder_frames;
        int32_t max_dec_frame_buffering;
    } vui;

    H264HrdParameters hrd_nal;
    H264HrdParameters hrd_vcl;
};

// What the writer is given; the caller owns both records.
struct H264Stream
{
    H264NalHeader* nal;
    H264SeqParameterSet* sps;
};

// A bit cursor over a caller's buffer. Reading past the end yields 0 bits and
// writing past it changes nothing, but the cursor still advances so that an
// overrun shows afterwards as current > end.
struct H264Bitstream
{
    uint8_t* start;
    uint8_t* current;
    uint8_t* end;
    int bitsLeft;  // of the current byte, 8 at a byte boundary

    H264Bitstream(uint8_t* buffer, size_t size);

    bool atEnd() const { return current >= end; }
    bool overran() const { return current > end; }
    size_t bytesUsed() const { return static_cast<size_t>(current - start); }

    unsigned readU1();
    unsigned readBits(int n);
    unsigned readU8();
    unsigned readUe();
    int readSe();

    void writeU1(unsigned value);
    void writeBits(int n, uint64_t value);
    void writeU8(unsigned value);
    void writeUe(uint32_t value);
    void writeSe(int32_t value);

    void readSeqParameterSet(H264SeqParameterSet& sps);
    void readScalingList(int32_t* list, int size, int32_t* useDefaultFlag);
    void readVuiParameters(H264SeqParameterSet& sps);
    void readHrdParameters(H264HrdParameters& hrd);

    void writeSeqParameterSet(H264SeqParameterSet& sps);
    void writeScalingList(const int32_t* list, int size, int32_t useDefaultFlag);
    void writeVuiParameters(H264SeqParameterSet& sps);
    void writeHrdParameters(H264HrdParameters& hrd);
    void writeTrailingBits();

    // Writes the unit as forbidden bit, header and SPS RBSP, escaped into
    // destination from byte 1 on, with destination[0] set to 0x00 so a caller
    // can lay it over the last byte of the start code. Returns the bytes used
    // (the leading 0x00 included) or -1 for a type other than 7, an RBSP that
    // does not fit in size bytes, or an escaped unit that does not fit.
    static int writeNalUnit(const H264Stream& stream, uint8_t* destination, int size);
};

// Whether the profile carries the chroma, bit-depth and scaling matrix fields.
bool h264ProfileHasChromaInfo(int profileIdc);

// Finds the first NAL unit after a 3- or 4-byte start code. It runs to the
// next 00 00 00 or 00 00 01 or to the end of the buffer. Returns its length,
// with its bounds in *nalStart and *nalEnd; 0 (both at size) when there is no
// start code.
size_t findNalUnit(const uint8_t* buffer, size_t size, size_t* nalStart, size_t* nalEnd);

// Removes emulation-prevention bytes. Returns the RBSP length, or -1 on a
// forbidden sequence (00 00 followed by 00, 01 or 02, or 00 00 03 followed by
// a byte above 3) or when rbsp (of rbspSize bytes) is full.
int nalToRbsp(const uint8_t* nal, size_t nalSize, uint8_t* rbsp, size_t rbspSize);

// Reads the header and, for type 7 only, the SPS (zeroed first, with
// chroma_format_idc 1 as when absent). Other types leave *sps untouched.
// Returns the bytes the cursor consumed, so a value above rbspSize shows that
// the unit was truncated.
size_t readNalUnit(const uint8_t* rbsp, size_t rbspSize, H264NalHeader* nal,
                   H264SeqParameterSet* sps);

// Declares one reference frame and no reordering, so that a decoder may hand
// every frame out as soon as it is decoded. Adds the bitstream restriction
// (with its neutral values) when the SPS has none.
void applyLowLatencyRewrite(H264SeqParameterSet& sps);
