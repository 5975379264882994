// The sequence parameter set with its scaling lists, VUI and HRD records,
// read and written in the same order with the same conditions.

#include "h264bitstream.h"

namespace {

// Reads and writes the sequence parameter set and its scaling lists, VUI and HRD records, with the
// writer mirroring the reader field for field and under the same conditions, so a record read here
// is written back in the same syntax. The reader only fills fields that are present and leaves the
// rest as the caller set them; readNalUnit zeroes the record and sets chroma_format_idc to 1
// first. Counts that size fixed arrays (the POC cycle and the CPB count) are clamped on read, and
// clamped inside the record itself on write, which is why the writers take a non-const record. A
// caller may edit the record between read and write, as applyLowLatencyRewrite does.
// kMaxCpbCntMinus1 is the highest cpb_cnt_minus1 whose entries still fit the 32-entry HRD arrays.
constexpr int kMaxCpbCntMinus1 = H264_MAX_CPB_COUNT - 1;

int32_t readFlag(H264Bitstream& bs)
{
    return static_cast<int32_t>(bs.readU1());
}

// The whole Exp-Golomb code is consumed before clamping, so the bit position matches the coded
// length. Only the returned value is cut, e.g. a coded 40 with limit 31 gives 31.
int32_t readUeClamped(H264Bitstream& bs, uint32_t limit)
{
    uint32_t value = bs.readUe();
    return static_cast<int32_t>(value > limit ? limit : value);
}

// Six 4x4 lists always come first. 4:4:4 (chroma_format_idc 3) adds six 8x8 lists, giving 12; any
// other format adds two, giving 8.
int scalingListCount(const H264SeqParameterSet& sps)
{
    return sps.chroma_format_idc == 3 ? 12 : 8;
}

}  // namespace

// The reader and the writer both branch on this one set, so they agree on whether the chroma,
// bit-depth and scaling fields exist. For any other profile those fields keep the defaults the
// record already holds.
bool h264ProfileHasChromaInfo(int profileIdc)
{
    switch (profileIdc) {
    case 44:
    case 83:
    case 86:
    case 100:
    case 110:
    case 118:
    case 122:
    case 128:
    case 134:
    case 138:
    case 139:
    case 244: return true;
    default: return false;
    }
}

void H264Bitstream::readSeqParameterSet(H264SeqParameterSet& sps)
{
    // The 8-bit NAL header has just been read, so the cursor is byte-aligned here and readU8 takes
    // its single-byte path.
    sps.profile_idc = static_cast<int32_t>(readU8());
    sps.constraint_set0_flag = readFlag(*this);
    sps.constraint_set1_flag = readFlag(*this);
    sps.constraint_set2_flag = readFlag(*this);
    sps.constraint_set3_flag = readFlag(*this);
    sps.constraint_set4_flag = readFlag(*this);
    sps.constraint_set5_flag = readFlag(*this);
    // The two bits are consumed but never stored; the writer always emits zeros in their place.
    readBits(2);  // reserved_zero_2bits
    sps.level_idc = static_cast<int32_t>(readU8());
    sps.seq_parameter_set_id = static_cast<int32_t>(readUe());

    if (h264ProfileHasChromaInfo(sps.profile_idc)) {
        sps.chroma_format_idc = static_cast<int32_t>(readUe());
        // Only 4:4:4 carries this flag; for other formats it keeps its zero.
        if (sps.chroma_format_idc == 3) {
            sps.separate_colour_plane_flag = readFlag(*this);
        }
        sps.bit_depth_luma_minus8 = static_cast<int32_t>(readUe());
        sps.bit_depth_chroma_minus8 = static_cast<int32_t>(readUe());
        sps.qpprime_y_zero_transform_bypass_flag = readFlag(*this);
        sps.seq_scaling_matrix_present_flag = readFlag(*this);
        if (sps.seq_scaling_matrix_present_flag) {
            for (int i = 0; i < scalingListCount(sps); i++) {
                sps.seq_scaling_list_present_flag[i] = readFlag(*this);
                if (!sps.seq_scaling_list_present_flag[i]) {
                    continue;
                }
                // Indices 0 to 5 are the 4x4 lists. From 6 on they are 8x8 lists, so i - 6 runs 0
                // to 5 for 4:4:4 and 0 to 1 otherwise. A list whose present flag is 0 keeps
                // whatever the record held.
                if (i < 6) {
                    readScalingList(sps.ScalingList4x4[i], 16,
                                    &sps.UseDefaultScalingMatrix4x4Flag[i]);
                }
                else {
                    readScalingList(sps.ScalingList8x8[i - 6], 64,
                                    &sps.UseDefaultScalingMatrix8x8Flag[i - 6]);
                }
            }
        }
    }

    sps.log2_max_frame_num_minus4 = static_cast<int32_t>(readUe());
    sps.pic_order_cnt_type = static_cast<int32_t>(readUe());
    // Type 2 carries no further POC fields, so neither branch reads anything for it.
    if (sps.pic_order_cnt_type == 0) {
        sps.log2_max_pic_order_cnt_lsb_minus4 = static_cast<int32_t>(readUe());
    }
    else if (sps.pic_order_cnt_type == 1) {
        sps.delta_pic_order_always_zero_flag = readFlag(*this);
        sps.offset_for_non_ref_pic = readSe();
        sps.offset_for_top_to_bottom_field = readSe();
        // The clamp keeps the loop below within offset_for_ref_frame's 256 entries.
        sps.num_ref_frames_in_pic_order_cnt_cycle =
            readUeClamped(*this, H264_MAX_POC_CYCLE_REF_FRAMES);
        for (int i = 0; i < sps.num_ref_frames_in_pic_order_cnt_cycle; i++) {
            sps.offset_for_ref_frame[i] = readSe();
        }
    }

    sps.num_ref_frames = static_cast<int32_t>(readUe());
    sps.gaps_in_frame_num_value_allowed_flag = readFlag(*this);
    sps.pic_width_in_mbs_minus1 = static_cast<int32_t>(readUe());
    sps.pic_height_in_map_units_minus1 = static_cast<int32_t>(readUe());
    sps.frame_mbs_only_flag = readFlag(*this);
    // The adaptive field flag exists only when field coding is allowed.
    if (!sps.frame_mbs_only_flag) {
        sps.mb_adaptive_frame_field_flag = readFlag(*this);
    }
    sps.direct_8x8_inference_flag = readFlag(*this);
    sps.frame_cropping_flag = readFlag(*this);
    if (sps.frame_cropping_flag) {
        sps.frame_crop_left_offset = static_cast<int32_t>(readUe());
        sps.frame_crop_right_offset = static_cast<int32_t>(readUe());
        sps.frame_crop_top_offset = static_cast<int32_t>(readUe());
        sps.frame_crop_bottom_offset = static_cast<int32_t>(readUe());
    }

    sps.vui_parameters_present_flag = readFlag(*this);
    if (sps.vui_parameters_present_flag) {
        readVuiParameters(sps);
    }
}

// Each entry is the previous one plus a signed delta, modulo 256, starting from 8. When a delta
// makes next 0, no more deltas are read and every remaining entry repeats the last value. If that
// happens at j == 0, the default-matrix flag ends at 1 and the whole list is 8. Example: a delta
// of 2 gives next = (8 + 2 + 256) % 256 = 10, so list[0] is 10. A later delta of -10 gives 0,
// which fills the rest with 10. A flag set at j == 0 stays set because no further delta is read.
void H264Bitstream::readScalingList(int32_t* list, int size, int32_t* useDefaultFlag)
{
    int64_t last = 8;
    int64_t next = 8;
    for (int j = 0; j < size; j++) {
        if (next != 0) {
            int64_t delta = readSe();
            // C's remainder keeps the sign of the dividend, as the syntax expects.
            next = (last + delta + 256) % 256;
            *useDefaultFlag = (j == 0 && next == 0);
        }
        list[j] = static_cast<int32_t>(next == 0 ? last : next);
        last = list[j];
    }
}

void H264Bitstream::readVuiParameters(H264SeqParameterSet& sps)
{
    auto& vui = sps.vui;
    vui.aspect_ratio_info_present_flag = readFlag(*this);
    if (vui.aspect_ratio_info_present_flag) {
        // Value 255 marks an explicit ratio that follows as two 16-bit fields; any other idc
        // carries no extra bits.
        vui.aspect_ratio_idc = static_cast<int32_t>(readU8());
        if (vui.aspect_ratio_idc == 255) {  // Extended_SAR
            vui.sar_width = static_cast<int32_t>(readBits(16));
            vui.sar_height = static_cast<int32_t>(readBits(16));
        }
    }
    vui.overscan_info_present_flag = readFlag(*this);
    if (vui.overscan_info_present_flag) {
        vui.overscan_appropriate_flag = readFlag(*this);
    }
    vui.video_signal_type_present_flag = readFlag(*this);
    if (vui.video_signal_type_present_flag) {
        vui.video_format = static_cast<int32_t>(readBits(3));
        vui.video_full_range_flag = readFlag(*this);
        vui.colour_description_present_flag = readFlag(*this);
        if (vui.colour_description_present_flag) {
            vui.colour_primaries = static_cast<int32_t>(readU8());
            vui.transfer_characteristics = static_cast<int32_t>(readU8());
            vui.matrix_coefficients = static_cast<int32_t>(readU8());
        }
    }
    vui.chroma_loc_info_present_flag = readFlag(*this);
    if (vui.chroma_loc_info_present_flag) {
        vui.chroma_sample_loc_type_top_field = static_cast<int32_t>(readUe());
        vui.chroma_sample_loc_type_bottom_field = static_cast<int32_t>(readUe());
    }
    vui.timing_info_present_flag = readFlag(*this);
    if (vui.timing_info_present_flag) {
        // readBits(32) builds the whole 32-bit value in an unsigned, which is why these two fields
        // are uint32_t.
        vui.num_units_in_tick = readBits(32);
        vui.time_scale = readBits(32);
        vui.fixed_frame_rate_flag = readFlag(*this);
    }
    vui.nal_hrd_parameters_present_flag = readFlag(*this);
    if (vui.nal_hrd_parameters_present_flag) {
        readHrdParameters(sps.hrd_nal);
    }
    vui.vcl_hrd_parameters_present_flag = readFlag(*this);
    if (vui.vcl_hrd_parameters_present_flag) {
        readHrdParameters(sps.hrd_vcl);
    }
    // low_delay_hrd_flag is present only when at least one HRD record was.
    if (vui.nal_hrd_parameters_present_flag || vui.vcl_hrd_parameters_present_flag) {
        vui.low_delay_hrd_flag = readFlag(*this);
    }
    vui.pic_struct_present_flag = readFlag(*this);
    vui.bitstream_restriction_flag = readFlag(*this);
    if (vui.bitstream_restriction_flag) {
        vui.motion_vectors_over_pic_boundaries_flag = readFlag(*this);
        vui.max_bytes_per_pic_denom = static_cast<int32_t>(readUe());
        vui.max_bits_per_mb_denom = static_cast<int32_t>(readUe());
        vui.log2_max_mv_length_horizontal = static_cast<int32_t>(readUe());
        vui.log2_max_mv_length_vertical = static_cast<int32_t>(readUe());
        vui.num_reorder_frames = static_cast<int32_t>(readUe());
        vui.max_dec_frame_buffering = static_cast<int32_t>(readUe());
    }
}

void H264Bitstream::readHrdParameters(H264HrdParameters& hrd)
{
    // After the clamp, i runs at most 0 to 31, which is inside the 32-entry arrays.
    hrd.cpb_cnt_minus1 = readUeClamped(*this, kMaxCpbCntMinus1);
    hrd.bit_rate_scale = static_cast<int32_t>(readBits(4));
    hrd.cpb_size_scale = static_cast<int32_t>(readBits(4));
    for (int i = 0; i <= hrd.cpb_cnt_minus1; i++) {
        hrd.bit_rate_value_minus1[i] = static_cast<int32_t>(readUe());
        hrd.cpb_size_value_minus1[i] = static_cast<int32_t>(readUe());
        hrd.cbr_flag[i] = readFlag(*this);
    }
    hrd.initial_cpb_removal_delay_length_minus1 = static_cast<int32_t>(readBits(5));
    hrd.cpb_removal_delay_length_minus1 = static_cast<int32_t>(readBits(5));
    hrd.dpb_output_delay_length_minus1 = static_cast<int32_t>(readBits(5));
    hrd.time_offset_length = static_cast<int32_t>(readBits(5));
}

// The record is non-const because the POC cycle count and the HRD CPB counts may be clamped in
// place while writing.
void H264Bitstream::writeSeqParameterSet(H264SeqParameterSet& sps)
{
    writeU8(static_cast<unsigned>(sps.profile_idc));
    writeU1(sps.constraint_set0_flag);
    writeU1(sps.constraint_set1_flag);
    writeU1(sps.constraint_set2_flag);
    writeU1(sps.constraint_set3_flag);
    writeU1(sps.constraint_set4_flag);
    writeU1(sps.constraint_set5_flag);
    writeBits(2, 0);  // reserved_zero_2bits
    writeU8(static_cast<unsigned>(sps.level_idc));
    writeUe(sps.seq_parameter_set_id);

    if (h264ProfileHasChromaInfo(sps.profile_idc)) {
        writeUe(sps.chroma_format_idc);
        if (sps.chroma_format_idc == 3) {
            writeU1(sps.separate_colour_plane_flag);
        }
        writeUe(sps.bit_depth_luma_minus8);
        writeUe(sps.bit_depth_chroma_minus8);
        writeU1(sps.qpprime_y_zero_transform_bypass_flag);
        writeU1(sps.seq_scaling_matrix_present_flag);
        if (sps.seq_scaling_matrix_present_flag) {
            for (int i = 0; i < scalingListCount(sps); i++) {
                writeU1(sps.seq_scaling_list_present_flag[i]);
                if (!sps.seq_scaling_list_present_flag[i]) {
                    continue;
                }
                if (i < 6) {
                    writeScalingList(sps.ScalingList4x4[i], 16,
                                     sps.UseDefaultScalingMatrix4x4Flag[i]);
                }
                else {
                    writeScalingList(sps.ScalingList8x8[i - 6], 64,
                                     sps.UseDefaultScalingMatrix8x8Flag[i - 6]);
                }
            }
        }
    }

    writeUe(sps.log2_max_frame_num_minus4);
    writeUe(sps.pic_order_cnt_type);
    if (sps.pic_order_cnt_type == 0) {
        writeUe(sps.log2_max_pic_order_cnt_lsb_minus4);
    }
    else if (sps.pic_order_cnt_type == 1) {
        writeU1(sps.delta_pic_order_always_zero_flag);
        writeSe(sps.offset_for_non_ref_pic);
        writeSe(sps.offset_for_top_to_bottom_field);
        // The count is clamped in the record before it is written, so the coded count and the loop
        // that follows agree.
        if (sps.num_ref_frames_in_pic_order_cnt_cycle > H264_MAX_POC_CYCLE_REF_FRAMES) {
            sps.num_ref_frames_in_pic_order_cnt_cycle = H264_MAX_POC_CYCLE_REF_FRAMES;
        }
        writeUe(sps.num_ref_frames_in_pic_order_cnt_cycle);
        for (int i = 0; i < sps.num_ref_frames_in_pic_order_cnt_cycle; i++) {
            writeSe(sps.offset_for_ref_frame[i]);
        }
    }

    writeUe(sps.num_ref_frames);
    writeU1(sps.gaps_in_frame_num_value_allowed_flag);
    writeUe(sps.pic_width_in_mbs_minus1);
    writeUe(sps.pic_height_in_map_units_minus1);
    writeU1(sps.frame_mbs_only_flag);
    if (!sps.frame_mbs_only_flag) {
        writeU1(sps.mb_adaptive_frame_field_flag);
    }
    writeU1(sps.direct_8x8_inference_flag);
    writeU1(sps.frame_cropping_flag);
    if (sps.frame_cropping_flag) {
        writeUe(sps.frame_crop_left_offset);
        writeUe(sps.frame_crop_right_offset);
        writeUe(sps.frame_crop_top_offset);
        writeUe(sps.frame_crop_bottom_offset);
    }

    writeU1(sps.vui_parameters_present_flag);
    if (sps.vui_parameters_present_flag) {
        writeVuiParameters(sps);
    }
}

// Inverts readScalingList by writing deltas from the previous value, modulo 256 and starting at 8.
// With the default flag set, the first delta is 0 - 8 = -8; after it next is 0, so nothing more is
// written. A run of equal values that lasts to the end is sent as a single step to 0, which the
// reader turns back into repeats.
void H264Bitstream::writeScalingList(const int32_t* list, int size, int32_t useDefaultFlag)
{
    int32_t last = 8;
    int32_t next = 8;
    for (int j = 0; j < size; j++) {
        if (next != 0) {
            next = useDefaultFlag ? 0 : list[j];
            // The j >= 1 test matters because a zero at j == 0 would tell the reader to use the
            // default matrix, not to repeat.
            if (!useDefaultFlag && j >= 1 && list[j] == last) {
                // A run of equal values to the end is cut short: the decoder repeats the last one.
                bool runToEnd = true;
                for (int k = j + 1; k < size && runToEnd; k++) {
                    runToEnd = list[k] == last;
                }
                if (runToEnd) {
                    next = 0;
                }
            }
            // The delta is folded into -128 to 127, which the reader's modulo 256 undoes. Example:
            // last 8 and next 200 gives 192, folded to -64; the reader computes (8 - 64 + 256) %
            // 256 = 200.
            int64_t delta = static_cast<int64_t>(next) - last;
            delta %= 256;
            if (delta > 127) {
                delta -= 256;
            }
            else if (delta < -128) {
                delta += 256;
            }
            writeSe(static_cast<int32_t>(delta));
        }
        // last follows the list even after a zero was sent; no further deltas are written, so it
        // has no effect then.
        last = list[j];
    }
}

// Mirrors readVuiParameters field by field. A field is written only under the same present flags
// the reader tests.
void H264Bitstream::writeVuiParameters(H264SeqParameterSet& sps)
{
    auto& vui = sps.vui;
    writeU1(vui.aspect_ratio_info_present_flag);
    if (vui.aspect_ratio_info_present_flag) {
        writeU8(static_cast<unsigned>(vui.aspect_ratio_idc));
        if (vui.aspect_ratio_idc == 255) {
            writeBits(16, static_cast<uint32_t>(vui.sar_width));
            writeBits(16, static_cast<uint32_t>(vui.sar_height));
        }
    }
    writeU1(vui.overscan_info_present_flag);
    if (vui.overscan_info_present_flag) {
        writeU1(vui.overscan_appropriate_flag);
    }
    writeU1(vui.video_signal_type_present_flag);
    if (vui.video_signal_type_present_flag) {
        writeBits(3, static_cast<uint32_t>(vui.video_format));
        writeU1(vui.video_full_range_flag);
        writeU1(vui.colour_description_present_flag);
        if (vui.colour_description_present_flag) {
            writeU8(static_cast<unsigned>(vui.colour_primaries));
            writeU8(static_cast<unsigned>(vui.transfer_characteristics));
            writeU8(static_cast<unsigned>(vui.matrix_coefficients));
        }
    }
    writeU1(vui.chroma_loc_info_present_flag);
    if (vui.chroma_loc_info_present_flag) {
        writeUe(vui.chroma_sample_loc_type_top_field);
        writeUe(vui.chroma_sample_loc_type_bottom_field);
    }
    writeU1(vui.timing_info_present_flag);
    if (vui.timing_info_present_flag) {
        writeBits(32, vui.num_units_in_tick);
        writeBits(32, vui.time_scale);
        writeU1(vui.fixed_frame_rate_flag);
    }
    writeU1(vui.nal_hrd_parameters_present_flag);
    if (vui.nal_hrd_parameters_present_flag) {
        writeHrdParameters(sps.hrd_nal);
    }
    writeU1(vui.vcl_hrd_parameters_present_flag);
    if (vui.vcl_hrd_parameters_present_flag) {
        writeHrdParameters(sps.hrd_vcl);
    }
    if (vui.nal_hrd_parameters_present_flag || vui.vcl_hrd_parameters_present_flag) {
        writeU1(vui.low_delay_hrd_flag);
    }
    writeU1(vui.pic_struct_present_flag);
    writeU1(vui.bitstream_restriction_flag);
    if (vui.bitstream_restriction_flag) {
        writeU1(vui.motion_vectors_over_pic_boundaries_flag);
        writeUe(vui.max_bytes_per_pic_denom);
        writeUe(vui.max_bits_per_mb_denom);
        writeUe(vui.log2_max_mv_length_horizontal);
        writeUe(vui.log2_max_mv_length_vertical);
        writeUe(vui.num_reorder_frames);
        writeUe(vui.max_dec_frame_buffering);
    }
}

void H264Bitstream::writeHrdParameters(H264HrdParameters& hrd)
{
    // Clamped in the record, so the count written matches the loop bound and the 32-entry arrays.
    if (hrd.cpb_cnt_minus1 > kMaxCpbCntMinus1) {
        hrd.cpb_cnt_minus1 = kMaxCpbCntMinus1;
    }
    writeUe(hrd.cpb_cnt_minus1);
    writeBits(4, static_cast<uint32_t>(hrd.bit_rate_scale));
    writeBits(4, static_cast<uint32_t>(hrd.cpb_size_scale));
    for (int i = 0; i <= hrd.cpb_cnt_minus1; i++) {
        writeUe(hrd.bit_rate_value_minus1[i]);
        writeUe(hrd.cpb_size_value_minus1[i]);
        writeU1(hrd.cbr_flag[i]);
    }
    writeBits(5, static_cast<uint32_t>(hrd.initial_cpb_removal_delay_length_minus1));
    writeBits(5, static_cast<uint32_t>(hrd.cpb_removal_delay_length_minus1));
    writeBits(5, static_cast<uint32_t>(hrd.dpb_output_delay_length_minus1));
    writeBits(5, static_cast<uint32_t>(hrd.time_offset_length));
}

// An existing bitstream restriction keeps its other values, num_reorder_frames included; only the
// two buffering fields change. The writer emits the VUI, and so these changes, only when
// vui_parameters_present_flag is set.
void applyLowLatencyRewrite(H264SeqParameterSet& sps)
{
    sps.num_ref_frames = 1;
    sps.vui.max_dec_frame_buffering = 1;
    if (!sps.vui.bitstream_restriction_flag) {
        sps.vui.bitstream_restriction_flag = 1;
        sps.vui.motion_vectors_over_pic_boundaries_flag = 1;
        sps.vui.max_bytes_per_pic_denom = 2;
        sps.vui.max_bits_per_mb_denom = 1;
        sps.vui.log2_max_mv_length_horizontal = 16;
        sps.vui.log2_max_mv_length_vertical = 16;
        sps.vui.num_reorder_frames = 0;
    }
}
